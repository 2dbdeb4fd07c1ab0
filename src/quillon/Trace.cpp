#include "quillon/Trace.h"

#include "base/Log.h"
#include "platform/Runtime.h"

namespace quillon {

void trace(std::string_view line) {
    if (vespry::Runtime::current().settings().debug)
        vespry::Log::write(line);
}

} // namespace quillon
