/*
 * Command line of the odds tool: it reads the game rules, then prints one of three reports to
 * standard output. Errors and complaints go to standard error, so the output can be redirected
 * into a file.
 */
#include "OddsReport.h"
#include "OfflineSpins.h"
#include "server/game/Tutorial.h"
#include "server/rules/RulesReader.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

namespace {

using namespace vespry::server;

// The table is printed even when the check finds mistakes, and a single complaint is enough for a
// failing exit code.
int reportTutorial(const GameRules& rules) {
    std::cout << tutorialReport(rules);
    const auto complaints = checkTutorial(rules);
    for (const std::string& complaint : complaints)
        std::cerr << "vespry-odds: the script is wrong: " << complaint << '\n';
    return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // The default is found from the executable's own place, through Linux's /proc, and so does not
    // depend on the working directory.
    std::filesystem::path gameData = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../data";
    int spins = 2'000'000;
    std::uint64_t seed = 1;
    bool offline = false;
    bool tutorial = false;

    CLI::App app("Prints the odds of Vespry's machines.");
    app.add_option("--game-data", gameData, "The game's data folder, when it is not ../data");
    app.add_option("--spins", spins, "Paid spins to simulate on each machine")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", seed, "Of the simulation")->capture_default_str();
    app.add_flag("--offline-spins", offline, "Print the offline spin list instead");
    app.add_flag("--tutorial", tutorial, "Check the tutorial's spins and print what they win instead")
        ->excludes("--offline-spins");
    // This macro returns from main by itself on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        const GameRules rules = readRules(gameData);
        if (tutorial)
            return reportTutorial(rules);
        // The report is complete before printing starts, so one that throws leaves nothing on
        // standard output.
        std::cout << (offline ? offlineSpins(rules) : oddsReport(rules, spins, seed));
    } catch (const std::exception& error) {
        std::cerr << "vespry-odds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
