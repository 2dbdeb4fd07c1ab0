#pragma once

#include "core/component/CComponent.h"

namespace vespry {

/// Writes TRACE tasks to the debug log, for those that hold only the message center.
class CDebugMng : public CComponent {
public:
    CDebugMng();

protected:
    void extendedInit() override { completeBuild(); }
    void extendedUpdate(int) override {}
    void extendedUnbuild() override {}
};

} // namespace vespry
