#pragma once

#include "base/Signal.h"
#include "base/Singleton.h"
#include "services/vibration/VibrationController.h"

namespace vespry {

/// Stands in for the vibration motor that a desktop lacks: it only announces each request.
class VibrationControllerImpl final : public VibrationController, public Singleton<VibrationControllerImpl> {
public:
    using Singleton::getInstance;

    /// With the length that was asked for.
    Signal<double> vibrated;

private:
    friend class Singleton<VibrationControllerImpl>;
    VibrationControllerImpl() = default;

    void doVibrate(double length) override { vibrated.emit(length); }
};

} // namespace vespry
