// How long the solver takes to prove a puzzle unique and to grade it, on
// corpus puzzles from line-solvable to ones that need probing and guessing.
#include <benchmark/benchmark.h>

#include <string>

#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/solver/solution_search.h"
#include "tools/level/loaded_puzzle.h"

namespace {

bool loadCorpusPuzzle(const std::string& file, benchmark::State& state, puzzles::LoadedPuzzle& loaded) {
    std::string error;
    if (puzzles::loadPuzzleFile(std::string(PC_PUZZLE_CORPUS) + "/" + file, loaded, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

void proveUnique(benchmark::State& state, const std::string& file) {
    puzzles::LoadedPuzzle loaded;
    if (!loadCorpusPuzzle(file, state, loaded))
        return;
    for (auto _ : state) {
        const game::solver::SearchResult result = game::solver::countSolutions(loaded.puzzle);
        benchmark::DoNotOptimize(result.solutions);
        state.counters["nodes"] = static_cast<double>(result.nodes);
    }
}

void grade(benchmark::State& state, const std::string& file) {
    puzzles::LoadedPuzzle loaded;
    if (!loadCorpusPuzzle(file, state, loaded))
        return;
    for (auto _ : state) {
        const game::solver::Deduction deduction = game::solver::deduce(loaded.puzzle);
        benchmark::DoNotOptimize(deduction.grade.score);
    }
}

// Line-solvable, then needing probes, then the hardest of the set.
BENCHMARK_CAPTURE(proveUnique, cat, std::string("webpbn/webpbn-00006-cat.non"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, swing, std::string("webpbn/webpbn-00529-swing.non"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, edge, std::string("webpbn/webpbn-00023-edge.non"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, mum, std::string("webpbn/webpbn-00065-mum.non"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, petroglyph, std::string("webpbn/webpbn-00436-petroglyph.non"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, owl, std::string("jwilk/data091.nin"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grade, cat, std::string("webpbn/webpbn-00006-cat.non"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grade, mum, std::string("webpbn/webpbn-00065-mum.non"))->Unit(benchmark::kMillisecond);

}  // namespace
