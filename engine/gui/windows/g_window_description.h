// Reading a window description's own settings: the attributes of its first
// element (name, ways in and out, timings, modality, layer, rest position)
// and its "sounds" list. Pure reading into plain values; the window applies
// them. Absent keys keep their defaults.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/runtime/ts_vector.h"

namespace TAV {

// The ways a window comes in and goes out ("_typeOpen", "_typeClose").
enum WindowShowType : int {
    kShowMomental = 0,
    kShowFade = 1,
    kShowMoveUp = 2,
    kShowMoveDown = 3,
    kShowMoveLeft = 4,
    kShowMoveRight = 5,
    kShowInPlace = 6,  // any unknown text: a move from the rest position to itself
};

// How "_position" is read ("_typePos").
enum WindowPositionMode : int {
    kPositionMiddleScreen = 0,
    kPositionInPixels = 1,
    kPositionRelative = 2,  // any other text: screen fractions
};

inline constexpr char kDefaultWindowName[] = "gWidnow";
inline constexpr float kDefaultTransitionTime = 0.5f;
inline constexpr int kNoBackControl = -1;

int parseShowType(std::string_view text);
int parsePositionMode(std::string_view text);

struct WindowAttributes {
    std::string name = kDefaultWindowName;
    int typeOpen = kShowMoveDown;
    int typeClose = kShowMoveDown;
    int typePos = kPositionMiddleScreen;
    float timeShow = kDefaultTransitionTime;
    float timeHide = kDefaultTransitionTime;
    float delayShow = 0.0f;
    float delayHide = 0.0f;
    bool modal = false;
    unsigned int layer = 0;
    int backControl = kNoBackControl;  // "_back": the control Escape presses
    // "_arrowKeys" false: a bar over a screen's grid, reached by Tab alone,
    // so that the arrows and Enter reach the grid below.
    bool arrowKeys = true;
    TS_VECTOR2 position;  // as written; its meaning depends on typePos
};

// A malformed "_position" is reported and read as (0, 0).
WindowAttributes readWindowAttributes(pugi::xml_node description);

// "item" children with "id" and "sound"; a later id replaces an earlier one.
std::map<int, std::string> readClickSounds(pugi::xml_node sounds);

}  // namespace TAV
