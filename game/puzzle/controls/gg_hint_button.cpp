// The hint button: counter sheet, show and hide, spending a hint.
#include "game/puzzle/controls/gg_hint_button.h"
#include "game/puzzle/effects/optional_picture.h"

#include <algorithm>

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {

using namespace TAV;

namespace {

// Runs the hint button: a glow picture and a counter picture that shows the remaining hints as one
// cell of a sheet texture. When hints exist, the counter slides into its shown position and the
// glow fades in; when none are left, the counter slides away and the glow fades out. A click
// slides it away and, once the slide ends, asks the host for a hint and re-enables the button.
// LoadResources sizes the counter from its sheet, which also sets the hidden position.
constexpr TS_COLOR kOpaqueWhite{0xFFFFFFFFu};
constexpr TS_COLOR kClearWhite{0x00FFFFFFu};
// The width of one sheet column in texture coordinates.
constexpr float kSheetCellWidth = 1.0f / kHintSheetColumns;

// Returns null when the element has no child of that name, so both pictures are optional.
std::unique_ptr<G_SPRITE> readPicture(pugi::xml_node element, const char* name) {
    const pugi::xml_node node = childByName(element, name);
    return node ? std::make_unique<G_SPRITE>(node) : nullptr;
}

}  // namespace

GG_HINT_BUTTON::GG_HINT_BUTTON() {
    // The callback gets this button back as its argument in afterClickHide.
    clickHidden_.function = &GG_HINT_BUTTON::afterClickHide;
    clickHidden_.userData = this;
    clickHidden_.name = "hint_button_hidden";
}

bool GG_HINT_BUTTON::Load(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError(std::string("Gameplay: the hint button's file \"") + resourceName + "\" cannot be read");
        return false;
    }
    const pugi::xml_node root = document.root();
    // speed is used as the duration in seconds of every slide and fade.
    speed = readFloat(root.attribute("speed"), 1.0f);
    delay = readFloat(root.attribute("delay"), 2.0f);
    ReadCommon(root);
    glow = readPicture(root, "hint");
    counter = readPicture(root, "button_sprite");
    if (glow) {
        attachToControl(*glow);
    }
    if (counter) {
        attachToControl(*counter);
        shownPosition = counter->transform()->getPosition();
        // Equal to the shown position until LoadResources offsets it by the counter's height.
        hiddenPosition = shownPosition;
    }
    return true;
}

void GG_HINT_BUTTON::SetCount(int newCount) {
    count = newCount;
    showCount();
    if (count > 0) {
        show();
    } else {
        hide(nullptr);
    }
}

// The sheet holds square cells, five to a row, as many rows as its height
// gives; a count beyond the last cell shows the last one.
void GG_HINT_BUTTON::showCount() {
    if (!counter || counter->vertexCount() == 0 || counter->texture() == nullptr) {
        return;
    }
    const TS_POINT sheet = counter->texture()->size();
    // With kHintSheetColumns at five, a 500x200 sheet gives rows = 200 * 5 / 500 = 2, so ten
    // cells. A count of 12 clamps to cell 9, giving u0 = 4 * 0.2 = 0.8 and v0 = 0.5. Negative
    // counts show cell 0.
    const int rows = sheet.x > 0 ? std::max(1, sheet.y * kHintSheetColumns / sheet.x) : 1;
    const int cell = std::clamp(count, 0, rows * kHintSheetColumns - 1);
    const float u0 = kSheetCellWidth * static_cast<float>(cell % kHintSheetColumns);
    const float rowHeight = 1.0f / static_cast<float>(rows);
    const float v0 = rowHeight * static_cast<float>(cell / kHintSheetColumns);
    counter->setQuadCoordinates(TextureRegion{u0, v0, u0 + kSheetCellWidth, v0 + rowHeight});
}

void GG_HINT_BUTTON::show() {
    if (glow) {
        fadeTo(*glow, kOpaqueWhite, speed);
    }
    if (counter) {
        slideTo(*counter->transform(), shownPosition, speed);
    }
}

void GG_HINT_BUTTON::hide(const TC_CALLBACK* hidden) {
    if (counter) {
        // The callback rides on the counter's slide, so it runs when the counter arrives.
        slideTo(*counter->transform(), hiddenPosition, speed, hidden);
    }
    if (glow) {
        fadeTo(*glow, kClearWhite, speed);
    }
}

// Runs once the counter has slid away: spends the hint through the host, then lifts the block Use
// set. It returns 1.
int GG_HINT_BUTTON::afterClickHide(void* argument) {
    auto* button = static_cast<GG_HINT_BUTTON*>(argument);
    if (button->host != nullptr) {
        button->host->UseHint();
    }
    button->SetDisabled(0);
    return 1;
}

int GG_HINT_BUTTON::OnKeyDown(int key) {
    // Only a left click that hits the counter counts.
    if (key != kMouseLeft || !counter || !counter->hitTest()) {
        return 0;
    }
    return Use();
}

int GG_HINT_BUTTON::Use() {
    if (disabled != 0 || count <= 0) {
        return 0;
    }
    // No second click while the counter slides away.
    disabled = 1;
    hide(&clickHidden_);
    return kControlTaken;
}

void GG_HINT_BUTTON::Draw() {
    // With no hints nothing is drawn, the background included.
    if (count == 0) {
        return;
    }
    GG_BASE_CONTROL::Draw();
    if (glow) {
        glow->draw();
    }
    if (counter) {
        counter->draw();
    }
}

void GG_HINT_BUTTON::LoadResources() {
    if (resourcesLoaded) {
        return;
    }
    GG_BASE_CONTROL::LoadResources();
    BindIfPresent(glow.get());
    if (counter) {
        counter->bindTexture();
        const TS_POINT sheet = counter->texture() != nullptr ? counter->texture()->size() : TS_POINT{0, 0};
        // The counter shows one square cell: its side is the sheet width over the column count,
        // and its height is capped at the sheet height.
        const float side = static_cast<float>(sheet.x) * kSheetCellWidth;
        counter->setSize(side, std::min(side, static_cast<float>(sheet.y)));
        counter->setSpriteHotSpot(kHotSpotCenter);
        // Hidden means one counter height further along y than shown.
        hiddenPosition = {shownPosition.x, shownPosition.y + counter->height()};
    }
    showCount();
    // Drops pending slides and fades so the counter starts from the state that matches the current
    // count.
    bots.clear();
    if (count > 0) {
        show();
    } else {
        hide(nullptr);
    }
}

void GG_HINT_BUTTON::ReleaseResources() {
    if (!resourcesLoaded) {
        return;
    }
    if (glow) {
        glow->unbindTexture();
    }
    if (counter) {
        counter->unbindTexture();
    }
    // Base release last, because it clears resourcesLoaded, which the guard above reads.
    GG_BASE_CONTROL::ReleaseResources();
}

}  // namespace game
