// The packs' emblems.
#include "tools/bake/pack_emblems.h"

#include "tools/bake/palette.h"

namespace bake {

// A function-local static, built on the first call and then shared by reference; ids run from 1 to
// 6 in array order.
const std::array<PackEmblem, kPackEmblemCount>& packEmblems() {
    // Within one motif all rows have the same length; widths run from 7 to 10 cells and heights
    // from 6 to 8 rows.
    static const std::array<PackEmblem, kPackEmblemCount> emblems{{
        {1, palette::kTeal, {"...#...", "..###..", ".#####.", "#######", ".#...#.", ".#.#.#.", ".#.#.#."}},
        {2, rgb(0x6A994E), {"..###..", ".#####.", "#######", ".#####.", "..###..", "...#...", "...#...", ".#####."}},
        {3, palette::kCoral, {".#.#.#..", "........", "######..", "#....###", "#....#.#", "#....###", ".####..."}},
        {4, palette::kDusk, {"...####...", "..#....#..", "##########", "#########*", "##########", ".##....##."}},
        {5, rgb(0xB5651D), {"#.......#", "##.....##", "#########", "#.##.##.#", "#########", ".#######.", "...#*#..."}},
        {6, rgb(0x4A7FB0), {"#..#..#", ".#.#.#.", "..###..", "#######", "..###..", ".#.#.#.", "#..#..#"}},
    }};
    return emblems;
}

}  // namespace bake
