// The command line of picture-cross-view: which picture or window to draw
// and where the resources and the PNG are.
#pragma once

#include <string>
#include <vector>

namespace view {

enum class ViewMode { None, Sprite, NineSlice, Text, Particles, Window, Level };

struct ViewOptions {
    ViewMode mode = ViewMode::None;
    std::string description;  // resource name of a sprite, nine-slice, particle or window description
    float seconds = 0.0f;     // simulated time before particles or a window are drawn
    bool secondsGiven = false;
    std::vector<std::string> selections;  // --open: "r,c,r,c[,tool]" applied to a level in order
    std::string typed;        // UTF-8 text typed into a window's first line box
    float progress = -1.0f;   // fraction a window's value controls show; negative: as described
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
    bool help = false;
};

extern const char* const kUsage;

// Fills the options; an empty result means they are complete and sound,
// otherwise it is the complaint to print.
std::string parseViewOptions(int argc, char** argv, ViewOptions& options);

}  // namespace view
