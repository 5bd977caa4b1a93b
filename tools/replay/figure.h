// Figures a replay script can measure in the running game: the process's
// resident memory, the repository's loaded records and the live sound sources.
#pragma once

#include <optional>
#include <string_view>

namespace replay {

enum class Figure { Memory, Records, Sources };

// "memory", "records", "sources"; nullopt for any other word.
std::optional<Figure> figureByName(std::string_view name);
std::string_view figureName(Figure figure);
// What the number counts, for printing: "kB", "records", "sources".
std::string_view figureUnit(Figure figure);

}  // namespace replay
