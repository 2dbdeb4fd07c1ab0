#include "quillon/AppInstalledService.h"

#include "platform/Runtime.h"
#include "quillon/Trace.h"

namespace quillon::AppInstalledService {

bool sendAppInstalledNotification() {
    constexpr std::string_view MARKER = "installed.dat";
    auto& storage = vespry::Runtime::current().storage();
    if (storage.exists(MARKER)) {
        trace("File exists!");
        return false;
    }
    trace("Creating installed file!");
    if (!storage.write(MARKER, ""))
        trace("Error creating installed file");
    return true;
}

} // namespace quillon::AppInstalledService
