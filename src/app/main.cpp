#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "platform/Runtime.h"

#include <cstdlib>
#include <exception>
#include <fmt/core.h>
#include <utility>

int main(int argc, char** argv) {
    using namespace vespry;
    try {
        auto settings = Settings::parse(argc, argv);
        if (!settings)
            return EXIT_SUCCESS;
        Runtime runtime(RuntimeParts::forThisMachine(std::move(*settings)));
        FrameLoop loop(runtime);
        return loop.run([&] { loop.engine().start(); });
    } catch (const std::exception& error) {
        fmt::print(stderr, "vespry: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
