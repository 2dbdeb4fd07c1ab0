/*
 * Starts the game server from the command line and the environment, then sleeps until SIGTERM or
 * SIGINT. Either signal ends the program by way of the server's destructor rather than at once.
 */
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

/// Threads started after this leave the two signals to `sigwait`.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    vespry::server::ServerOptions options;
    // Found from the executable's own place, so the directory it is started from does not matter.
    options.gameDataDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../data";

    CLI::App app("The Vespry game server. The signing salt is read from VESPRY_SIGNING_SALT.");
    app.add_option("--port", options.port, "The port; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->required();
    app.add_option("--bind", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--game-data", options.gameDataDir, "The game's data folder, when it is not ../data");
    // The option is in seconds and may be a fraction: 2.5 becomes 2500 ms after parsing.
    double deadlineSeconds = std::chrono::duration<double>(options.requestDeadline).count();
    app.add_option("--request-deadline", deadlineSeconds,
                   "Seconds in which a client is to send its request whole, and to take its reply")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    options.requestDeadline =
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(deadlineSeconds));

    const char* salt = std::getenv("VESPRY_SIGNING_SALT");
    // A variable that is set but empty counts as not set.
    if (!salt || !*salt) {
        std::cerr << "vespry-server: set VESPRY_SIGNING_SALT to the salt that the game signs with\n";
        return EXIT_FAILURE;
    }
    options.salt = salt;

    // This has to come before the server is built, as threads inherit the mask of the one that
    // starts them. A thread with the signals unblocked could receive one, and its default action
    // would end the process without any destructor.
    const sigset_t stopSignals = blockStopSignals();
    try {
        const vespry::server::GameServer server(options);
        // `std::endl` flushes, so a program that reads this through a pipe sees it while the
        // server runs on.
        std::cout << "Listening on " << server.baseUrl() << std::endl;
        int received = 0;
        // Once this returns, leaving the block destroys the server before success is reported.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "vespry-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
