// GG_ERROR_PANEL: the row of error marks beside the board. Errors queue as
// pending marks that appear one per "ping" seconds, and the slots beyond
// the level's lives carry the lock picture.
#pragma once

#include <memory>
#include <vector>
#include <pugixml.hpp>

#include "engine/render/g_animation.h"
#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"

namespace game {

class GG_ERROR_PANEL {
public:
    // "pos", "grid", "interval", "ping", "sprite" and "sprite_lock" are
    // required, "background" optional. False (lastError set) when a
    // required part is missing; the panel is then left unchanged.
    bool Load(pugi::xml_node element);
    // One more error: a pending mark, unless the panel already holds `maximum`.
    void AddMark();
    void Clear();
    void Update();
    void Draw();
    void LoadResources();
    void ReleaseResources();

    // How long a dialog waits so that every pending mark has shown.
    float PendingDelay() const;
    // Top-left of slot k.
    TAV::TS_VECTOR2 SlotPosition(int slot) const;
    int SlotCount() const { return grid.x * grid.y; }
    size_t HeldMarks() const { return pending.size() + shown.size(); }

    TAV::TS_VECTOR2 position;
    TAV::TS_POINT grid{1, 1};
    TAV::TS_POINT interval;
    float ping = 0.0f;
    int maximum = 0;
    float timer = 0.0f;
    TAV::G_ANIMATION markTemplate;
    TAV::G_SPRITE lockPicture;
    std::unique_ptr<TAV::G_SPRITE> background;
    std::vector<std::unique_ptr<TAV::G_ANIMATION>> pending;
    std::vector<std::unique_ptr<TAV::G_ANIMATION>> shown;

private:
    void PlaceAt(TAV::G_SPRITE& picture, int slot) const;
    float MarkLength() const;
};

}  // namespace game
