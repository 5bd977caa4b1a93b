// One cell: opening with a tool, the delayed reveal and the cell's animations.
#include "game/puzzle/board/gg_element.h"

#include <array>

namespace game {
namespace {

// Hidden sprites wait here until their cell's reveal shows.
constexpr float kOutOfSight = -1000.0f;

void moveTo(TAV::G_SPRITE* sprite, float x, float y) {
    // Null sprites are skipped, so cells without a look need no checks.
    if (sprite != nullptr) {
        sprite->transform()->setPosition(x, y);
    }
}

std::unique_ptr<TAV::G_ANIMATION> attachedCopy(const TAV::G_ANIMATION* look, TAV::TS_TRANSFORM& parent) {
    if (look == nullptr) {
        return nullptr;
    }
    // The look is copied and the copy's transform hangs from the cell's, so it follows the cell
    // while the shared look is untouched.
    auto copy = std::make_unique<TAV::G_ANIMATION>(*look);
    copy->ownTransform();
    copy->transform()->parent = &parent;
    return copy;
}

// Cell pictures are drawn once for every cell size; each copy is scaled to
// its cell once its texture has given it a size.
void fitToCell(TAV::G_SPRITE& sprite, TAV::TS_VECTOR2 cellSize) {
    // A sprite of zero size is left alone, avoiding a division by zero; a 64-pixel picture in a
    // 48-pixel cell gets scale 0.75.
    if (sprite.width() > 0.0f && sprite.height() > 0.0f) {
        sprite.transform()->scale.x = cellSize.x / sprite.width();
        sprite.transform()->scale.y = cellSize.y / sprite.height();
    }
}

void startFromItsFirstFrame(TAV::G_ANIMATION* animation) {
    if (animation != nullptr) {
        animation->play();
    }
}

}  // namespace

GG_ELEMENT::GG_ELEMENT(int cellType, int cellRow, int cellCol)
    : row(cellRow), col(cellCol), type(cellType), state(cellType == EL_INERT ? EL_INERT : EL_CLOSED) {}

int GG_ELEMENT::Fill(float delay) {
    return Open(delay, EL_FILLED);
}

int GG_ELEMENT::Cross(float delay) {
    return Open(delay, EL_EMPTY);
}

int GG_ELEMENT::Open(float delay, int rightType) {
    // Resolved and inert cells ignore the tool and report OPEN_NONE.
    if (Resolved() || type == EL_INERT) {
        return OPEN_NONE;
    }
    revealDelay = delay;
    // The logic counts the cell as open at once; only the picture waits.
    state = type;
    // Both sprites go out of sight, so with a delay neither shows until Reveal runs.
    HideSprites();
    if (delay == 0.0f) {
        Reveal(type);
    }
    // The result compares the cell with the tool: Fill on an empty cell returns OPEN_ERROR, yet
    // the cell still opens as empty.
    return type == rightType ? OPEN_CORRECT : OPEN_ERROR;
}

void GG_ELEMENT::Reveal(int value) {
    state = value;
    // Both sprites return to the cell's origin, but only the one matching the value is played.
    moveTo(fillAnim.get(), 0.0f, 0.0f);
    moveTo(crossAnim.get(), 0.0f, 0.0f);
    if (value == EL_FILLED) {
        startFromItsFirstFrame(fillAnim.get());
    } else if (value == EL_EMPTY) {
        startFromItsFirstFrame(crossAnim.get());
    }
}

void GG_ELEMENT::HideSprites() {
    moveTo(fillAnim.get(), kOutOfSight, kOutOfSight);
    moveTo(crossAnim.get(), kOutOfSight, kOutOfSight);
}

void GG_ELEMENT::Place(TAV::TS_VECTOR2 centre, TAV::TS_VECTOR2 size) {
    transform.setPosition(centre.x, centre.y);
    // The rectangle's corner is truncated to ints: centre 100.7 with size 40 gives 80.7, so 80.
    rectOrigin = {static_cast<int32_t>(centre.x - size.x * 0.5f), static_cast<int32_t>(centre.y - size.y * 0.5f)};
    rectSize = size;
}

void GG_ELEMENT::SetLooks(const GG_CELL_LOOKS& looks) {
    fillAnim = attachedCopy(looks.fill, transform);
    crossAnim = attachedCopy(looks.cross, transform);
    // The old overlay is dropped first, so looks without a lock leave the cell with none.
    lockOverlay.reset();
    if (looks.locked != nullptr) {
        lockOverlay = std::make_unique<TAV::G_SPRITE>(*looks.locked);
        lockOverlay->ownTransform();
        lockOverlay->transform()->parent = &transform;
    }
}

void GG_ELEMENT::SetFinale(const TAV::G_ANIMATION& finale) {
    finaleAnim = attachedCopy(&finale, transform);
    // A new finale starts out not started.
    finaleStarted = 0;
}

bool GG_ELEMENT::Contains(TAV::TS_VECTOR2 point) const {
    const float left = static_cast<float>(rectOrigin.x);
    const float top = static_cast<float>(rectOrigin.y);
    // Edges count as inside, so a point on the border between two cells is inside both.
    return point.x >= left && point.x <= left + rectSize.x && point.y >= top && point.y <= top + rectSize.y;
}

void GG_ELEMENT::UpdateAnimations() {
    for (TAV::G_ANIMATION* animation : {finaleAnim.get(), fillAnim.get(), crossAnim.get()}) {
        if (animation != nullptr) {
            animation->update();
        }
    }
}

std::array<TAV::G_SPRITE*, 4> GG_ELEMENT::Sprites() const {
    // All four sprites, null where the cell has no such look.
    return {fillAnim.get(), crossAnim.get(), lockOverlay.get(), finaleAnim.get()};
}

void GG_ELEMENT::BindTextures() {
    for (TAV::G_SPRITE* sprite : Sprites()) {
        if (sprite != nullptr) {
            sprite->bindTexture();
            // Fitting comes after binding, as a sprite's size is known only once its texture is
            // bound.
            fitToCell(*sprite, rectSize);
        }
    }
}

void GG_ELEMENT::UnbindTextures() {
    for (TAV::G_SPRITE* sprite : Sprites()) {
        if (sprite != nullptr) {
            sprite->unbindTexture();
        }
    }
}

}  // namespace game
