// How long the solver takes to prove a puzzle unique (validation mode, as
// `picture-cross-level check` does) and to grade it: each public sample
// puzzle from line-solvable to Forever, the whole second corpus in one pass,
// and our staircase that only search settles. Targets: Forever at most 1 s,
// every other sample at most 50 ms, the whole corpus at most 1 s, the
// staircase at most 30 s (each also measured as a whole process).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/solver/solution_search.h"
#include "game/puzzle/imports/loaded_puzzle.h"

namespace {

bool loadPuzzle(const std::string& path, benchmark::State& state, puzzles::LoadedPuzzle& loaded) {
    std::string error;
    if (puzzles::loadPuzzleFile(path, loaded, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

void proveUnique(benchmark::State& state, const std::string& path) {
    puzzles::LoadedPuzzle loaded;
    if (!loadPuzzle(path, state, loaded))
        return;
    for (auto _ : state) {
        const game::solver::SearchResult result = game::solver::countSolutions(loaded.puzzle);
        benchmark::DoNotOptimize(result.solutions);
        state.counters["nodes"] = static_cast<double>(result.nodes);
        state.counters["steps"] = static_cast<double>(result.steps);
        if (result.solutions != 1 || result.gaveUp)
            state.SkipWithError("not proven unique");
    }
}

void grade(benchmark::State& state, const std::string& path) {
    puzzles::LoadedPuzzle loaded;
    if (!loadPuzzle(path, state, loaded))
        return;
    for (auto _ : state) {
        const game::solver::Deduction deduction = game::solver::deduce(loaded.puzzle);
        benchmark::DoNotOptimize(deduction.grade.score);
    }
}

// Every puzzle of a folder, read once, then counted in each pass.
void countFolder(benchmark::State& state, const std::string& folder) {
    std::vector<puzzles::LoadedPuzzle> all;
    std::error_code problem;
    for (const auto& entry : std::filesystem::directory_iterator(folder, problem)) {
        puzzles::LoadedPuzzle loaded;
        std::string error;
        if (entry.path().extension() == ".nin" && puzzles::loadPuzzleFile(entry.path(), loaded, error))
            all.push_back(std::move(loaded));
    }
    if (all.empty()) {
        state.SkipWithError(("no puzzles in " + folder).c_str());
        return;
    }
    for (auto _ : state) {
        for (const puzzles::LoadedPuzzle& loaded : all)
            benchmark::DoNotOptimize(game::solver::countSolutions(loaded.puzzle).solutions);
    }
    state.counters["puzzles"] = static_cast<double>(all.size());
}

const std::string kSamples = std::string(PC_PUZZLE_CORPUS) + "/webpbn/";

}  // namespace

BENCHMARK_CAPTURE(proveUnique, dancer, kSamples + "webpbn-00001-dancer.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, cat, kSamples + "webpbn-00006-cat.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, knot, kSamples + "webpbn-00016-knot.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, skid, kSamples + "webpbn-00021-skid.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, edge, kSamples + "webpbn-00023-edge.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, bucks, kSamples + "webpbn-00027-bucks.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, mum, kSamples + "webpbn-00065-mum.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, petroglyph, kSamples + "webpbn-00436-petroglyph.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, swing, kSamples + "webpbn-00529-swing.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, forever, kSamples + "webpbn-06574-forever.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(proveUnique, staircase, std::string(PC_TEST_PUZZLES) + "/staircase_19x19.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(countFolder, second_corpus, std::string(PC_PUZZLE_CORPUS) + "/jwilk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grade, cat, kSamples + "webpbn-00006-cat.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grade, petroglyph, kSamples + "webpbn-00436-petroglyph.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grade, forever, kSamples + "webpbn-06574-forever.non")->Unit(benchmark::kMillisecond);
