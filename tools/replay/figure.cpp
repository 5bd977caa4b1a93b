// The names and units of the figures a replay script measures.
#include "tools/replay/figure.h"

#include <array>

namespace replay {

namespace {

// One row of the name table: the enumerator, the word a script writes for it, and the unit printed
// after its number.
struct FigureWords {
    Figure figure;
    std::string_view name;
    std::string_view unit;
};

// In the order of Figure.
constexpr std::array kFigures{FigureWords{Figure::Memory, "memory", "kB"},
                              FigureWords{Figure::Records, "records", "records"},
                              FigureWords{Figure::Sources, "sources", "sources"},
                              FigureWords{Figure::Cpu, "cpu", "ms of CPU"},
                              FigureWords{Figure::DrawCalls, "drawcalls", "draw calls"},
                              FigureWords{Figure::TextureBinds, "binds", "texture binds"},
                              FigureWords{Figure::Vertices, "vertices", "vertices"},
                              FigureWords{Figure::Overdraw, "overdraw", "hundredths of the screen"}};

// Indexes kFigures by the enumerator's value, so each row must sit at its enumerator's place:
// Figure::Overdraw, the eighth enumerator, reads row 7.
const FigureWords& wordsOf(Figure figure) {
    return kFigures[static_cast<size_t>(figure)];
}

}  // namespace

// A linear search that compares exactly, so "cpu" gives Figure::Cpu while "CPU" or " cpu" gives
// nullopt.
std::optional<Figure> figureByName(std::string_view name) {
    for (const FigureWords& words : kFigures) {
        if (words.name == name) {
            return words.figure;
        }
    }
    return std::nullopt;
}

// Both this and figureUnit return views of the table's string literals, which last for the whole
// program.
std::string_view figureName(Figure figure) {
    return wordsOf(figure).name;
}

std::string_view figureUnit(Figure figure) {
    return wordsOf(figure).unit;
}

}  // namespace replay
