// The command line of picture-cross-view: which picture or window to draw
// and where the resources and the PNG are.
#pragma once

#include <string>
#include <vector>

#include "tools/common/argument_reader.h"

namespace view {

enum class ViewMode { None, Sprite, NineSlice, Text, Particles, Window, Level };

struct ViewOptions {
    ViewMode mode = ViewMode::None;
    std::string description;  // resource name of a sprite, nine-slice, particle or window description
    float seconds = 0.0f;     // simulated time before particles or a window are drawn
    bool secondsGiven = false;
    std::vector<std::string> selections;  // --open: "r,c,r,c[,tool]" applied to a level in order
    std::string typed;                    // UTF-8 text typed into a window's first line box
    float progress = -1.0f;               // fraction a window's value controls show; negative: as described
    bool checkTextures = false;
    int frame = 0;
    float width = 0.0f;
    float height = 0.0f;
    std::string text;  // UTF-8
    std::string font;
    int alignment = 4;
    std::string out;
    std::string resources;  // empty: the run folder's own
    std::string password;
};

// The status when --check-textures finds a control drawn with the default texture.
inline constexpr int kExitDefaultTexture = 3;

// The flag table of picture-cross-view; every flag writes into `options`.
tool::ArgumentReader makeViewReader(ViewOptions& options);

// After reading: empty when the options are complete and sound, otherwise
// the complaint to print.
std::string checkViewOptions(const ViewOptions& options);

}  // namespace view
