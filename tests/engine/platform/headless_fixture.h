// Test helper: a fresh headless platform installed for one test, and taken
// away afterwards so the next test starts from nothing.
#pragma once

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"

namespace TAV::testing {

class InstalledHeadlessPlatform {
public:
    InstalledHeadlessPlatform() {
        auto platform = std::make_unique<platform::HeadlessPlatform>();
        headless_ = platform.get();
        platform::install(std::move(platform));
    }
    ~InstalledHeadlessPlatform() { platform::install(nullptr); }
    InstalledHeadlessPlatform(const InstalledHeadlessPlatform&) = delete;
    InstalledHeadlessPlatform& operator=(const InstalledHeadlessPlatform&) = delete;

    platform::HeadlessPlatform& operator*() const { return *headless_; }
    platform::HeadlessPlatform* operator->() const { return headless_; }

private:
    platform::HeadlessPlatform* headless_;
};

}  // namespace TAV::testing
