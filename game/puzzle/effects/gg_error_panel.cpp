// The error panel: pending and shown marks, their timing, the lock slots.
#include "game/puzzle/effects/gg_error_panel.h"
#include "game/puzzle/effects/optional_picture.h"

#include "engine/resources/required_attributes.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include <algorithm>

#include "engine/runtime/text_parse.h"

namespace game {

using namespace TAV;

namespace {

constexpr const char* kRequiredAttributes[] = {"pos", "grid", "interval", "ping"};
constexpr const char* kRequiredChildren[] = {"sprite", "sprite_lock"};

// Checks that the element exists, then the required attributes, then the required children,
// reporting only the first gap. Load stops before changing any field.
bool complete(pugi::xml_node element) {
    if (!element) {
        reportError("Ambient: \"error_panel\" is missing");
        return false;
    }
    if (const char* missing = firstMissingAttribute(element, kRequiredAttributes)) {
        reportError(std::string("Ambient: \"error_panel\" has no \"") + missing + "\"");
        return false;
    }
    for (const char* name : kRequiredChildren) {
        if (!childByName(element, name)) {
            reportError(std::string("Ambient: \"error_panel\" has no \"") + name + "\"");
            return false;
        }
    }
    return true;
}

}  // namespace

bool GG_ERROR_PANEL::Load(pugi::xml_node element) {
    if (!complete(element)) {
        return false;
    }
    parseVector2(readText(element.attribute("pos")), position);
    // The grid is parsed over the current value and then clamped. For example, "0 3" becomes 1
    // column by 3 rows.
    TS_POINT columnsRows = grid;
    parsePoint(readText(element.attribute("grid")), columnsRows);
    // A panel needs at least one slot per axis to lay out anything.
    grid = {std::max(1, columnsRows.x), std::max(1, columnsRows.y)};
    parsePoint(readText(element.attribute("interval")), interval);
    ping = readFloat(element.attribute("ping"), 0.0f);
    markTemplate.loadFromXml(childByName(element, "sprite"));
    lockPicture.loadFromXml(childByName(element, "sprite_lock"));
    // The old background is dropped first, so reloading without a "background" child leaves none.
    background.reset();
    if (const pugi::xml_node picture = childByName(element, "background")) {
        background = std::make_unique<G_SPRITE>(picture);
    }
    // Marks from any earlier load are discarded and the ping timer restarts.
    Clear();
    return true;
}

void GG_ERROR_PANEL::AddMark() {
    // The limit counts pending and shown marks together. A negative maximum acts as zero, so no
    // mark is added.
    if (HeldMarks() >= static_cast<size_t>(std::max(0, maximum))) {
        return;
    }
    // Each mark is its own copy of the template with its own transform. It stays stopped until
    // Update moves it out of the queue.
    auto mark = std::make_unique<G_ANIMATION>(markTemplate);
    mark->ownTransform();
    mark->stop();
    pending.push_back(std::move(mark));
}

void GG_ERROR_PANEL::Clear() {
    pending.clear();
    shown.clear();
    timer = 0.0f;
}

void GG_ERROR_PANEL::Update() {
    timer += frameDelta;
    // At most one mark leaves the queue per call. It takes the next slot (the count of shown
    // marks) and the timer restarts. With ping 0.5, three queued marks appear about 0.5, 1.0 and
    // 1.5 s apart. The timer keeps running while the queue is empty, so after a quiet spell a new
    // error shows on the next frame.
    if (timer >= ping && !pending.empty()) {
        std::unique_ptr<G_ANIMATION> mark = std::move(pending.front());
        pending.erase(pending.begin());
        PlaceAt(*mark, static_cast<int>(shown.size()));
        mark->play();
        shown.push_back(std::move(mark));
        timer = 0.0f;
    }
    for (auto& mark : shown) {
        mark->update();
    }
}

TS_VECTOR2 GG_ERROR_PANEL::SlotPosition(int slot) const {
    const float width = markTemplate.width();
    const float height = markTemplate.height();
    // Slots fill row by row, each step being the interval plus the mark size. With 3 columns,
    // 20x20 marks and interval (4, 6), slot 4 is column 1, row 1, at position plus (24, 26).
    return {position.x + static_cast<float>(slot % grid.x) * (static_cast<float>(interval.x) + width),
            position.y + static_cast<float>(slot / grid.x) * (static_cast<float>(interval.y) + height)};
}

void GG_ERROR_PANEL::PlaceAt(G_SPRITE& picture, int slot) const {
    const TS_VECTOR2 at = SlotPosition(slot);
    picture.transform()->setPosition(at.x, at.y);
}

void GG_ERROR_PANEL::Draw() {
    if (background) {
        background->draw();
    }
    for (const auto& mark : shown) {
        mark->draw();
    }
    // Every slot from `maximum` up to the last carries a lock, drawn with one sprite that moves
    // from slot to slot. With 6 slots and a maximum of 4, slots 5 and 4 are locked.
    for (int slot = SlotCount() - 1; slot >= std::max(0, maximum); --slot) {
        PlaceAt(lockPicture, slot);
        lockPicture.draw();
    }
}

float GG_ERROR_PANEL::MarkLength() const {
    const float fps = markTemplate.framesPerSecond();
    // The animation length is frames divided by fps; a non-positive fps gives 0 instead of
    // dividing by it. For example, 12 frames at 24 fps gives 0.5 s.
    return fps > 0.0f ? static_cast<float>(markTemplate.frameCount()) / fps : 0.0f;
}

float GG_ERROR_PANEL::PendingDelay() const {
    // Each queued mark costs one ping plus its animation, and time already on the timer is not
    // subtracted. Two pending marks with ping 0.5 and length 0.5 give 2 s.
    return (MarkLength() + ping) * static_cast<float>(pending.size());
}

void GG_ERROR_PANEL::LoadResources() {
    markTemplate.bindTexture();
    lockPicture.bindTexture();
    BindIfPresent(background.get());
    for (auto& mark : shown) {
        mark->bindTexture();
    }
}

void GG_ERROR_PANEL::ReleaseResources() {
    // Release runs in the reverse order of LoadResources.
    for (auto& mark : shown) {
        mark->unbindTexture();
    }
    if (background) {
        background->unbindTexture();
    }
    lockPicture.unbindTexture();
    markTemplate.unbindTexture();
}

}  // namespace game
