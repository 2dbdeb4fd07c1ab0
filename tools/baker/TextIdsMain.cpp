#include "baker/texts/TextCatalog.h"
#include "baker/texts/TextCode.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

// A program of its own, so that the game's code can compile long before the picture baker has been built.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: text_ids TEXTS_FOLDER OUTPUT_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        vespry::baker::writeTextCode(vespry::baker::TextCatalog(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
