// The level mode of picture-cross-view: the gameplay scene with a level,
// a few scripted selections and some frames, drawn into the PNG.
#pragma once

#include <string>

#include "tools/view/view_options.h"

namespace view {

std::string drawLevel(const ViewOptions& options);

}  // namespace view
