// The alignment tables of text layout: where a line starts (x) and where the
// first line starts (y) for a hot spot 0..8. Wide (UTF-16) text is the main
// path; narrow (8-bit) text keeps tables of its own, which differ on
// purpose, so both sets are here side by side.
#pragma once

#include <string_view>

namespace TAV {

inline constexpr char16_t kLineFeed = u'\n';

// x offset of a line of width w: 0, -w/2 or -w by the hot spot's column.
int wideLineOffsetX(int alignment, int lineWidth);
// y offset of the first line for n lines of height H.
int wideStartOffsetY(int alignment, int lineCount, int lineHeight);

// The narrow tables: {1, 4, 7} centre, {5, 8} right, others left; y is
// n*H/2 for {0, 1}, -n*H for {3, 4, 5, 8}, 0 for {2, 6, 7}.
int narrowLineOffsetX(int alignment, int lineWidth);
int narrowStartOffsetY(int alignment, int lineCount, int lineHeight);

// 1 + the number of line feeds.
template <typename Char>
int countLines(std::basic_string_view<Char> text) {
    int lines = 1;
    for (Char c : text) {
        if (c == static_cast<Char>(kLineFeed)) {
            ++lines;
        }
    }
    return lines;
}

// The text from `start` up to the next line feed or the end.
template <typename Char>
std::basic_string_view<Char> lineFrom(std::basic_string_view<Char> text, size_t start) {
    const std::basic_string_view<Char> rest = text.substr(start < text.size() ? start : text.size());
    return rest.substr(0, rest.find(static_cast<Char>(kLineFeed)));
}

}  // namespace TAV
