// LoaderSplashes: the full-screen pictures that cover the loading screen at
// first and fade away one after another, each over a plain backdrop.
#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/scene/tc_bot_list.h"

namespace TAV {
class TC_TEXTURE;
}

namespace game {

inline constexpr float kDefaultSplashFadeTime = 0.2f;
inline constexpr float kDefaultSplashTime = 2.0f;

class LoaderSplashes {
public:
    LoaderSplashes() = default;
    LoaderSplashes(const LoaderSplashes&) = delete;
    LoaderSplashes& operator=(const LoaderSplashes&) = delete;
    ~LoaderSplashes();

    // The "splashes" element; a splash whose "FILE" does not exist is left out.
    void read(pugi::xml_node splashes);

    // One frame: the fades advance and, after the splash time, the current
    // splash starts to fade.
    void update(float frameSeconds);
    // A key: the current splash fades now. Past the last splash nothing changes.
    void skipByKey();
    // The splashes from the last to the first, each over the backdrop.
    void draw() const;

    bool remaining() const { return current_ < splashes_.size(); }
    size_t count() const { return splashes_.size(); }
    size_t current() const { return current_; }
    const TAV::G_SPRITE& splash(size_t index) const { return *splashes_[index]; }

    float fadeTime = kDefaultSplashFadeTime;
    float splashTime = kDefaultSplashTime;

private:
    void fadeCurrent();
    void readBackdrop(pugi::xml_node splashes);
    void addSplash(pugi::xml_node splash);

    std::vector<std::unique_ptr<TAV::G_SPRITE>> splashes_;
    std::vector<TAV::TC_TEXTURE*> textures_;
    std::unique_ptr<TAV::G_SPRITE> backdrop_;
    TAV::TC_BOT_LIST bots_;
    size_t current_ = 0;
    float clock_ = 0.0f;
};

}  // namespace game
