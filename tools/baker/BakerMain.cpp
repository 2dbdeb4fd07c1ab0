/*
 * Turns the command line into one of three subcommands and hands a Workshop to the baking or
 * preview code that does the work. The options write straight into the locals of main, so these
 * have their final values only once parsing is done. An exception from the work becomes one line
 * on stderr and a failing exit code.
 */
#include "baker/Workshop.h"
#include "baker/bake/Bake.h"
#include "baker/preview/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace vespry::baker;

int main(int argc, char** argv) {
    Path root;
    Path cacheFolder = Cache::defaultFolder();
    CLI::App app("Bakes the game's pictures, fonts, sounds and texts; see docs/assets.md.");
    // One subcommand must be given. Subcommands added later inherit fallthrough, so --root and
    // --cache may also stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--root", root, "The folder that holds assets/ and data/, if not the current one");
    app.add_option("--cache", cacheFolder, "Where finished work is kept")->envname("VESPRY_BAKE_CACHE");

    Path output = "build/data";
    CLI::App* bake = app.add_subcommand("bake", "Bring the baked folder up to date");
    bake->add_option("-o,--output", output, "The baked folder");

    Preview preview;
    std::vector<std::string> subjects;
    std::string namePart;
    CLI::App* show = app.add_subcommand("preview", "Draw sources on a contact sheet; measure sounds");
    show->add_option("sources", subjects, "Files, folders or groups")->required();
    show->add_option("--only", namePart, "Only the pictures with this in their name");
    CLI::App* search = app.add_subcommand("search", "Draw illustrations on a contact sheet; list their colours");
    search->add_option("words", subjects, "Parts of their names")->required();
    for (CLI::App* command : {show, search}) {
        command->add_option("-o,--output", preview.file, "The sheet, if not build/preview.png");
        command->add_option("--zoom", preview.sheet.density, "Pixels a point")->check(CLI::Range(1, 8));
        command->add_option("--background", preview.sheet.background, "The sheet's colour");
    }
    // Returns from main on --help or a bad command line, before the Workshop is made.
    CLI11_PARSE(app, argc, argv);

    try {
        Workshop workshop(root / "assets", cacheFolder);
        // A subcommand is true when it was given; as one is required, the last branch means
        // search.
        if (*bake)
            Bake::run(workshop, root / "data", output);
        else if (*show)
            preview.showSources(subjects, namePart, workshop);
        else
            preview.showIllustrations(subjects, workshop);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
