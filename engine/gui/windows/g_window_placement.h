// Where windows sit on the screen: the screen size every window reads, and
// the rule of TS_TRANSFORM3_AUTO that a pixel position is its relative
// position times that size, so descriptions fit any resolution.
#pragma once

#include <pugixml.hpp>

#include "engine/gui/windows/g_window_description.h"
#include "engine/runtime/ts_point.h"
#include "engine/scene/ts_transform3_auto.h"

namespace TAV {

// The game copies TC_GAME's resolution here at start-up.
inline constexpr TS_POINT kDefaultWindowScreenSize{1024, 768};
extern TS_POINT windowScreenSize;

// Sets the relative position and the pixel x and y that follow from it.
void placeRelative(TS_TRANSFORM3_AUTO& target, float relativeX, float relativeY);

// Reads a transform text with optional "auto_x" and "auto_y" attributes
// (screen fractions); each one present sets that axis's relative and pixel
// position. An empty element leaves the target as it is.
void readTransform3Auto(pugi::xml_node element, TS_TRANSFORM3_AUTO& target);

// The rest placement a description asks for: its "_position" in pixels or
// screen fractions, or the middle of the screen.
TS_TRANSFORM3_AUTO restPlacement(const WindowAttributes& attributes);

// Where a way in starts and a way out ends: slides start and end one rest
// offset beyond the screen edge; every other way uses the rest transform.
TS_TRANSFORM3_AUTO wayInStart(int typeOpen, const TS_TRANSFORM3_AUTO& rest);
TS_TRANSFORM3_AUTO wayOutEnd(int typeClose, const TS_TRANSFORM3_AUTO& rest);

}  // namespace TAV
