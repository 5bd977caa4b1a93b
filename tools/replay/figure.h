// Figures a replay script can measure in the running game: the process's
// resident memory and CPU time, the repository's loaded records, the live
// sound sources and what the last frame asked of the render device.
#pragma once

#include <optional>
#include <string_view>

namespace replay {

enum class Figure { Memory, Records, Sources, Cpu, DrawCalls, TextureBinds, Vertices, Overdraw };

// "memory", "records", "sources", "cpu", "drawcalls", "binds", "vertices",
// "overdraw"; nullopt for any other word.
std::optional<Figure> figureByName(std::string_view name);
std::string_view figureName(Figure figure);
// What the number counts, for printing: "kB", "records", "sources".
std::string_view figureUnit(Figure figure);

}  // namespace replay
