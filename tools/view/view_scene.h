// What picture-cross-view draws: one sprite or animation frame, one
// nine-slice or one text, read through the repository, drawn in one frame
// of the render device and saved as a PNG.
#pragma once

#include <functional>
#include <string>

#include "tools/view/view_options.h"

namespace view {

// The screen the picture is drawn on (the game's resolution).
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// Runs `draw` in one frame of the render device and saves the back buffer
// as the PNG. An empty result is success, else the complaint.
std::string drawFrame(const std::string& out, const std::function<void()>& draw);

// Draws the picture the options name into the PNG. An empty result is
// success, else the complaint.
std::string drawView(const ViewOptions& options);

// The particle mode (view_particles.cpp): the described particles after
// options.seconds of simulated time.
std::string drawParticles(const ViewOptions& options);

}  // namespace view
