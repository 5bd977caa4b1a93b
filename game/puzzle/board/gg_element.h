// GG_ELEMENT: one cell of the board: its solution, what the player has
// opened, the pending delayed reveal, and the cell's own animations.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/g_animation.h"
#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"

namespace game {

// One scale for the solution (`type`) and the shown state (`state`).
inline constexpr int EL_FILLED = 100;
inline constexpr int EL_EMPTY = 101;
inline constexpr int EL_CLOSED = 102;
inline constexpr int EL_INERT = 103;

// Results of opening a cell with a tool.
inline constexpr int OPEN_NONE = 0;
inline constexpr int OPEN_CORRECT = 1;
inline constexpr int OPEN_ERROR = 2;

// The level-wide looks every cell copies; any of them may be absent.
struct GG_CELL_LOOKS {
    const TAV::G_ANIMATION* fill = nullptr;
    const TAV::G_ANIMATION* cross = nullptr;
    const TAV::G_SPRITE* locked = nullptr;
};

class GG_ELEMENT {
public:
    GG_ELEMENT(int type, int row, int col);
    GG_ELEMENT(const GG_ELEMENT&) = delete;
    GG_ELEMENT& operator=(const GG_ELEMENT&) = delete;

    // Opens the cell with the fill or cross tool; the true content shows
    // after `delay` seconds (at once for 0). OPEN_NONE when already resolved.
    int Fill(float delay);
    int Cross(float delay);
    // Shows `value` now and starts the matching animation.
    void Reveal(int value);

    // Centre and rectangle from the layout; sprites follow the centre.
    void Place(TAV::TS_VECTOR2 centre, TAV::TS_VECTOR2 size);
    // Copies of the level's looks, attached to the cell's transform.
    void SetLooks(const GG_CELL_LOOKS& looks);
    void SetFinale(const TAV::G_ANIMATION& finale);

    bool Resolved() const { return state == type; }
    bool IsFilled() const { return type == EL_FILLED; }
    // The point lies in `rect`, edges included.
    bool Contains(TAV::TS_VECTOR2 point) const;
    TAV::TS_VECTOR2 Centre() const { return transform.getPosition(); }

    // Advances the fill, cross and finale animations by one frame step.
    void UpdateAnimations();
    // Binds the looks' textures and scales each look to the cell's size.
    void BindTextures();
    void UnbindTextures();

    uint8_t locked = 0;
    int row = 0;
    int col = 0;
    TAV::TS_TRANSFORM transform;
    TAV::TS_POINT rectOrigin;
    TAV::TS_VECTOR2 rectSize;
    int type = EL_EMPTY;
    int state = EL_CLOSED;
    uint8_t bonus = 0;
    std::unique_ptr<TAV::G_ANIMATION> fillAnim;
    std::unique_ptr<TAV::G_ANIMATION> crossAnim;
    std::unique_ptr<TAV::G_SPRITE> lockOverlay;
    std::unique_ptr<TAV::G_ANIMATION> finaleAnim;
    float revealDelay = 0.0f;
    std::string revealSound;
    uint8_t finaleStarted = 0;

private:
    int Open(float delay, int rightType);
    void HideSprites();
    std::array<TAV::G_SPRITE*, 4> Sprites() const;
};

}  // namespace game
