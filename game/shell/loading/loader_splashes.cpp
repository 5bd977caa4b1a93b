// The loading screen's splash pictures: reading, timing, fading, drawing.
#include "game/shell/loading/loader_splashes.h"

#include <array>

#include "engine/render/tc_render.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/hot_spot.h"
#include "engine/runtime/regular_file.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/text_parse.h"
#include "engine/scene/tc_bot_color.h"

namespace game {

namespace {

// Each splash fades to this colour.
constexpr TAV::TS_COLOR kFadedSplash{0x00FFFFFFu};
// A tiny one-colour texture is enough, because readBackdrop stretches it over the whole screen.
constexpr int kBackdropTextureSize = 2;

// Far beyond any screen-sized picture; a larger file is not a splash of ours.
constexpr uintmax_t kMaxSplashBytes = uintmax_t{64} << 20;

// Splash files are plain paths below the resources directory. Empty when the
// file is not a regular file of a splash's size (a pipe would block the
// loading screen, a device would never end).
std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Any result other than Ok leaves the vector empty, so a partly read file is never used.
    if (TAV::readRegularFile(path, kMaxSplashBytes, bytes, error) != TAV::RegularFileRead::Ok) {
        bytes.clear();
    }
    return bytes;
}

TAV::TS_POINT gameResolution() {
    // Without a game object the backdrop is sized for 1024x768.
    return TAV::tcGAME != nullptr ? TAV::tcGAME->resolution : TAV::TS_POINT{1024, 768};
}

}  // namespace

LoaderSplashes::~LoaderSplashes() {
    // The fades hold plain pointers to the splash sprites, so they are cleared first; textures are
    // given back only while a renderer exists.
    bots_.clear();
    if (TAV::tcRENDER == nullptr) {
        return;
    }
    for (TAV::TC_TEXTURE* texture : textures_) {
        TAV::tcRENDER->releaseTexture(texture);
    }
}

void LoaderSplashes::read(pugi::xml_node splashes) {
    // A missing or unreadable attribute falls back to the default: 2 seconds per splash and a 0.2
    // second fade.
    splashTime = TAV::readFloat(splashes.attribute("time_per_splash"), kDefaultSplashTime);
    fadeTime = TAV::readFloat(splashes.attribute("time_fade"), kDefaultSplashFadeTime);
    readBackdrop(splashes);
    // Every child element is taken as a splash, whatever its name, in document order.
    for (pugi::xml_node splash : splashes.children()) {
        addSplash(splash);
    }
}

void LoaderSplashes::readBackdrop(pugi::xml_node splashes) {
    TAV::TS_COLOR colour;
    const pugi::xml_attribute attribute = splashes.attribute("back_color");
    // With no attribute, no renderer or a colour that cannot be parsed, there is no backdrop, and
    // draw shows the splashes alone.
    if (!attribute || TAV::tcRENDER == nullptr || TAV::parseColor(TAV::readText(attribute), colour) < 0) {
        return;
    }
    TAV::TC_TEXTURE* texture = TAV::tcRENDER->createTexture(kBackdropTextureSize, kBackdropTextureSize);
    const std::array<TAV::TS_COLOR, kBackdropTextureSize * kBackdropTextureSize> pixels{colour, colour, colour, colour};
    TAV::tcRENDER->uploadTexture(texture, pixels);
    textures_.push_back(texture);
    const TAV::TS_POINT screen = gameResolution();
    backdrop_ = std::make_unique<TAV::G_SPRITE>();
    backdrop_->setTexture(texture);
    // The sprite is sized to the screen and centred on it, so it covers the whole screen; at
    // 1024x768 its centre is at 512,384.
    backdrop_->setSize(static_cast<float>(screen.x), static_cast<float>(screen.y));
    backdrop_->setSpriteHotSpot(TAV::kHotSpotCenter);
    backdrop_->transform()->setPosition(screen.x / 2.0f, screen.y / 2.0f);
}

void LoaderSplashes::addSplash(pugi::xml_node splash) {
    const std::string file(TAV::elementText(TAV::childByName(splash, "FILE")));
    // An empty FILE is never read. Like an unreadable file, it gives empty bytes and the splash is
    // reported and left out.
    const std::vector<uint8_t> bytes = file.empty() ? std::vector<uint8_t>() : readFileBytes(file);
    if (bytes.empty() || TAV::tcRENDER == nullptr) {
        TAV::reportError("Loading screen: the splash \"" + file + "\" is missing and left out");
        return;
    }
    TAV::TC_TEXTURE* texture = TAV::tcRENDER->loadTextureFromMemory(bytes, file);
    // The texture is kept in textures_ so that the destructor gives it back.
    textures_.push_back(texture);
    auto sprite = std::make_unique<TAV::G_SPRITE>();
    sprite->setTexture(texture);
    // The hot spot and the position are set only when given and parsed; otherwise the sprite keeps
    // its defaults.
    if (const pugi::xml_node hotSpot = TAV::childByName(splash, "HOT_SPOT")) {
        sprite->setSpriteHotSpot(TAV::parseHotSpot(TAV::elementText(hotSpot)));
    }
    TAV::TS_VECTOR2 position;
    if (TAV::parseVector2(TAV::elementText(TAV::childByName(splash, "POS")), position) > 0) {
        sprite->transform()->setPosition(position.x, position.y);
    }
    splashes_.push_back(std::move(sprite));
}

void LoaderSplashes::fadeCurrent() {
    if (remaining()) {
        // The fade runs on the current splash, moving it to kFadedSplash over fadeTime; past the
        // last splash nothing is added.
        bots_.push(new TAV::TC_BOT_COLOR(fadeTime, splashes_[current_].get(), kFadedSplash, 0.0f));
    }
}

void LoaderSplashes::update(float frameSeconds) {
    // The fades advance before the check, so the last splash's fade still completes after no
    // splash remains.
    bots_.update();
    if (!remaining()) {
        return;
    }
    clock_ += frameSeconds;
    // The clock restarts at zero, and any time past splashTime is dropped. With the defaults, the
    // first splash starts fading at 2 s and the second becomes current, but it shows fully only
    // once the 0.2 s fade is over.
    if (clock_ >= splashTime) {
        clock_ = 0.0f;
        fadeCurrent();
        ++current_;
    }
}

void LoaderSplashes::skipByKey() {
    // The clock restarts so that the next splash gets its full time.
    clock_ = 0.0f;
    fadeCurrent();
    if (remaining()) {
        ++current_;
    }
}

void LoaderSplashes::draw() const {
    // The splashes are drawn from the last to the first, so the first lies on top; as it fades,
    // the next shows through. Each splash is drawn over the backdrop, which takes that splash's
    // alpha and so fades with it.
    for (size_t index = splashes_.size(); index-- > 0;) {
        const TAV::G_SPRITE& splash = *splashes_[index];
        if (backdrop_ != nullptr) {
            const TAV::TS_COLOR colour = backdrop_->color();
            backdrop_->setColor(TAV::TS_COLOR(splash.color().a(), colour.r(), colour.g(), colour.b()));
            backdrop_->draw();
        }
        splash.draw();
    }
}

}  // namespace game
