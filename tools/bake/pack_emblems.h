// Each pack's emblem: its colour and a small solved picture in the spirit of
// its puzzles. The pack's card and the medal of its trophy both show it.
#pragma once

#include <array>

#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"

namespace bake {

struct PackEmblem {
    int id;
    Colour accent;
    PixelPicture motif;
};

inline constexpr size_t kPackEmblemCount = 6;

const std::array<PackEmblem, kPackEmblemCount>& packEmblems();

}  // namespace bake
