// The command line of picture-cross-view: which picture to draw and where
// the resources and the PNG are.
#pragma once

#include <string>

namespace view {

enum class ViewMode { None, Sprite, NineSlice, Text, Particles };

struct ViewOptions {
    ViewMode mode = ViewMode::None;
    std::string description;  // resource name of a sprite, nine-slice or particle description
    float seconds = 0.0f;     // simulated time before particles are drawn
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
