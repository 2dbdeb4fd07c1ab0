/*
 * Takes the oldest waiting command, hands it to onCommand and holds it as current until its
 * outcome is dispatched or it is disposed.
 */
#include "core/net/router/NetworkQueuedService.h"

#include <stdexcept>

namespace vespry {

void NetworkQueuedService::update(int) {
    if (mCurrentCommand || mCommands.empty())
        return;
    const CommandPtr command = mCommands.front();
    mCommands.pop_front();
    // Set before onCommand, which may finish at once: dispatch needs a current command, and its
    // reset must come last.
    mCurrentCommand = command;
    onCommand(command);
}

NetworkCommand& NetworkQueuedService::currentCommand() const {
    if (!mCurrentCommand)
        throw std::logic_error("Command lost!");
    return *mCurrentCommand;
}

void NetworkQueuedService::dispatch(const NetworkEvent& event) {
    currentCommand().dispatch(event);
    dispose();
}

void NetworkQueuedService::dispose() {
    currentCommand().dispose();
    mCurrentCommand.reset();
}

} // namespace vespry
