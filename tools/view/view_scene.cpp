// Reading, binding and drawing the one picture of picture-cross-view.
#include "tools/view/view_scene.h"

#include <functional>
#include <memory>

#include "engine/render/font_catalogue.h"
#include "engine/render/g_animation.h"
#include "engine/render/g_nine_slice.h"
#include "engine/render/g_sprite.h"
#include "engine/render/tc_render.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/utf.h"

namespace view {

namespace {

using namespace TAV;

constexpr const char* kFontCatalogue = "data/share/font fonts.xml";
// The centre is 512, 384 on the 1024 x 768 screen. Sprites without a position, nine-slices and
// texts are placed there.
constexpr float kCentreX = kScreenWidth / 2.0f;
constexpr float kCentreY = kScreenHeight / 2.0f;

std::unique_ptr<G_SPRITE> readSprite(pugi::xml_node root) {
    // An ANIMATION child makes it an animation, which is still held through a G_SPRITE pointer.
    if (childByName(root, "ANIMATION")) {
        return std::make_unique<G_ANIMATION>(root);
    }
    return std::make_unique<G_SPRITE>(root);
}

std::string drawSprite(const ViewOptions& options) {
    const RepositoryDocument document(options.description);
    if (!document.loaded()) {
        return "no description " + options.description;
    }
    std::unique_ptr<G_SPRITE> sprite = readSprite(document.root());
    // Either child counts as a placement given by the description; only when both are absent is
    // the sprite moved to the centre.
    const bool placed = childByName(document.root(), "POS") || childByName(document.root(), "TRANSFORM");
    if (!placed) {
        sprite->transform()->setPosition(kCentreX, kCentreY);
    }
    sprite->bindTexture();
    // --frame takes effect only on animations; a plain sprite ignores it.
    if (auto* animation = dynamic_cast<G_ANIMATION*>(sprite.get())) {
        animation->showFrame(options.frame);
    }
    return drawFrame(options.out, [&] { sprite->draw(); });
}

std::string drawNineSlice(const ViewOptions& options) {
    G_NINE_SLICE frame;
    if (const RepositoryDocument document(options.description); document.loaded()) {
        frame.loadFromXml(document.root());
    } else {
        return "no description " + options.description;
    }
    // The nine-slice is bound before it is sized and placed, then drawn W x H at the centre.
    frame.bind();
    frame.setTotalSize(options.width, options.height);
    frame.transform().setPosition(kCentreX, kCentreY);
    return drawFrame(options.out, [&] { frame.draw(); });
}

std::string drawText(const ViewOptions& options) {
    FontCatalogue catalogue;
    if (!catalogue.load(kFontCatalogue)) {
        return std::string("no font catalogue ") + kFontCatalogue;
    }
    TC_FONT* font = catalogue.find(options.font);
    // A font that is found but not usable is refused the same way as a missing one.
    if (font == nullptr || !font->usable()) {
        return "no usable font \"" + options.font + "\" in " + kFontCatalogue;
    }
    TS_TRANSFORM centre;
    centre.setPosition(kCentreX, kCentreY);
    // The text is converted once, outside the drawing callback.
    const std::u16string text = utf8ToUtf16(options.text);
    return drawFrame(options.out, [&] { font->drawWideText(centre, options.alignment, u"%s", text); });
}

}  // namespace

std::string drawFrame(const std::string& out, const std::function<void()>& draw) {
    // When no frame begins, nothing is drawn and endFrame is not called.
    if (tcRENDER->beginFrame() != 1) {
        return "the render device cannot begin a frame";
    }
    draw();
    // The screenshot is taken before endFrame, while the frame just drawn is still the back
    // buffer. endFrame runs whether or not saving worked.
    const int saved = tcRENDER->saveScreenshot(out);
    tcRENDER->endFrame();
    return saved == 1 ? "" : "cannot write " + out;
}

std::string drawView(const ViewOptions& options) {
    switch (options.mode) {
        case ViewMode::Sprite:
            return drawSprite(options);
        case ViewMode::NineSlice:
            return drawNineSlice(options);
        case ViewMode::Text:
            return drawText(options);
        case ViewMode::Particles:
            return drawParticles(options);
        // Window and level modes are drawn by their own functions from run; reaching here with
        // them, or with None, gives the complaint below.
        case ViewMode::Window:  // drawWindow's, for its texture report
        case ViewMode::Level:   // drawLevel's
        case ViewMode::None:
            break;
    }
    return "nothing to draw";
}

}  // namespace view
