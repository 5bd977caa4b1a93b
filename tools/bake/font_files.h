// The DejaVu faces (fonts-dejavu-core) that pictures and bitmap fonts use.
#pragma once

#include <string>

namespace bake {

enum class Face { Sans, SansBold };

std::string fontFile(Face face);

}  // namespace bake
