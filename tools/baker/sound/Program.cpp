/*
 * Starts a program found on the search path, waits for it, and joins its output and its error
 * output, in that order, so that callers can also look for warnings in the result of a run that
 * succeeded.
 */
#include "baker/sound/Program.h"

#include <glib.h>

#include <stdexcept>

namespace vespry::baker {

std::string runProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    gchar* output = nullptr;
    gchar* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, nullptr))
        throw std::invalid_argument(command[0] + " cannot be started; packages.txt lists what baking needs");
    const std::string printed = std::string(output) + errors;
    g_free(output);
    g_free(errors);
    // This is the wait status, which is also not 0 when a signal ended the program.
    if (status != 0)
        throw std::invalid_argument(command[0] + " failed: " + printed);
    return printed;
}

} // namespace vespry::baker
