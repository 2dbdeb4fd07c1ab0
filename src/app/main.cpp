/*
 * Reads the settings, builds the long-lived parts in the order in which they depend on each other,
 * and runs the frame loop until it returns the exit code.
 */
#include "app/LocalServer.h"
#include "app/TheVespryMobileAndroid.h"
#include "app/Wiring.h"
#include "core/config/EmbeddedAssets.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "platform/gpu/Bitmap.h"

#include <cstdlib>
#include <exception>
#include <fmt/core.h>
#include <utility>

int main(int argc, char** argv) {
    using namespace vespry;
    try {
        auto settings = Settings::parse(argc, argv);
        // No settings and no exception means that the run is over without an error; failures
        // arrive in the handler below.
        if (!settings)
            return EXIT_SUCCESS;
        Runtime runtime(RuntimeParts::forThisMachine(std::move(*settings)));
        // Declared between the runtime and the loop on purpose: it is destroyed after the loop,
        // and before the runtime whose storage it works on.
        const auto localServer = startLocalServer(runtime);
        FrameLoop loop(runtime);
        return loop.run([&] {
            wireGame(runtime);
            runtime.window().setIcon(EmbeddedAssets::bitmap("WindowIcon_HD"));
            loop.engine().stage().addChild(create<TheVespryMobileAndroid>());
            // Draws the start-up picture, which stays on screen while the game is made.
            loop.engine().runFrame(0);
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "vespry: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
