// Building a control's bitmap font from a font description resource (its
// "font" element) over a page texture; the description is released again.
#pragma once

#include <memory>
#include <string>

#include "engine/render/tc_font.h"

namespace TAV {

std::unique_ptr<TC_FONT> loadControlFont(const std::string& descriptionName, TC_TEXTURE* page, int capacity);

}  // namespace TAV
