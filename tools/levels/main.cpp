// Shows what the drawings under content/levels grow into, without building the bundles.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>

#include "content/levels/LevelSet.h"
#include "content/pipeline/SourceFile.h"
#include "game/levels/MahjongGenerator.h"
#include "levels/ContactSheet.h"
#include "levels/RandomPlayer.h"

namespace content {
namespace {

using namespace TileGame::Scripts;

// An empty motif lets every motif through. The levels count from 1, as they do on the command
// line.
struct SheetOptions {
    std::string file;
    std::string motif;
    int first = 1;
    size_t count = 120;
};

void WriteSheet(const LevelSet& set, const SheetOptions& options) {
    std::vector<SheetEntry> entries;
    // The count limits the entries kept, not the levels visited, so with a motif set the search
    // runs on past skipped levels until the sheet is full or the levels end.
    for (size_t level = options.first; level <= set.levels.size() && entries.size() < options.count;
         ++level) {
        const auto& [motif, shape] = set.levels[level - 1].board;
        if (!options.motif.empty() && motif != options.motif) continue;
        entries.push_back({fmt::format("{} {} ({})", level, motif, shape.TileCount()), shape});
    }
    if (entries.empty()) throw std::runtime_error("no level fits the options");
    WriteFile(options.file, DrawContactSheet(entries));
}

/// The games that the random player played on some boards.
struct Tally {
    int games = 0;
    int wins = 0;
    // Starts at the largest possible count, so that the first board played replaces it.
    int fewestTiles = StoneIndexList::kCapacity;
    int mostTiles = 0;
    int allTiles = 0;

    void Play(const Level& layout, const TileKinds& kinds) {
        // Each game needs a fresh graph because playing clears the kinds in it; the layout is only
        // read and can be reused.
        StoneGraph graph(layout);
        ++games;
        wins += RandomPlayerWins(graph, kinds);
        fewestTiles = std::min(fewestTiles, graph.Count());
        mostTiles = std::max(mostTiles, graph.Count());
        allTiles += graph.Count();
    }

    void Print(std::string_view band) const {
        // At least one game must have been played, as both averages divide by the number of games.
        // The mean tile count is rounded down.
        fmt::print("| {} | {}-{} | {} | {:.0f} % |\n", band, fewestTiles, mostTiles, allTiles / games,
                   100.0 * wins / games);
    }
};

/// A table in Markdown, as docs/levels.md shows it.
void PrintCurve(const LevelSet& set) {
    // Each number is the last level of its band, so the bands run 1-5, 6-15 and so on. The set
    // must hold at least 6000 levels.
    constexpr std::array kBandEnds = {5, 15, 30, 60, 100, 150, 400, 1500, 6000};
    constexpr int kGamesPerBand = 4500;
    // A fixed seed makes the draws from the shared generator repeat from run to run.
    Random::Shared() = Random(1);
    fmt::print("| Levels | Tiles | Mean | Random player wins |\n|---|---|---|---|\n");

    int first = 1;
    for (const int last : kBandEnds) {
        Tally tally;
        MahjongGenerator generator;
        for (int level = first; level <= last; ++level) {
            const Level layout = AsPlayed(set.levels[level - 1].board.shape);
            generator.SetCurLevelConfig(set.levels[level - 1].config);
            // The games are split evenly over the band and rounded down: 5 levels get 900 each, 40
            // levels get 112 each, 4480 in all. The last band has 4500 levels and gets one game
            // each, so a wider band would get none.
            for (int game = 0; game < kGamesPerBand / (last - first + 1); ++game) {
                tally.Play(layout, generator.Generate(level, layout, false).kinds);
            }
        }
        tally.Print(fmt::format("{}-{}", first, last));
        first = last + 1;
    }

    Tally tally;
    for (const DesignedDay& day : set.days) {
        const Level layout = AsPlayed(day.board.shape);
        // A day brings its own kinds, so its games differ only in the pairs the player picks.
        for (size_t game = 0; game < kGamesPerBand / set.days.size(); ++game) tally.Play(layout, day.kinds);
    }
    tally.Print("Daily");
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
    std::string folder = "content/levels";
    content::SheetOptions options;
    CLI::App app("Shows the levels that the drawings grow into.");
    app.add_option("--levels", folder, "The folder of the drawings")->check(CLI::ExistingDirectory);
    // Exactly one subcommand must be given, which is why a sheet that was not parsed means the
    // curve below.
    app.require_subcommand(1);
    app.add_subcommand("curve", "Prints a random player's win rate by level band");
    CLI::App& sheet = *app.add_subcommand("sheet", "Draws a contact sheet");
    sheet.add_option("file", options.file, "The SVG file to write")->required();
    sheet.add_option("--first", options.first, "The first level shown")->check(CLI::PositiveNumber);
    sheet.add_option("--count", options.count, "How many levels to show");
    sheet.add_option("--motif", options.motif, "Only the levels of this motif");
    // Returns from main on a help request or a bad argument, before any level is designed.
    CLI11_PARSE(app, argc, argv);

    try {
        const content::LevelSet set = content::LevelSet::Design(folder);
        sheet.parsed() ? content::WriteSheet(set, options) : content::PrintCurve(set);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
