#pragma once

namespace vespry {

/// The one way to make the device vibrate. On its own it does nothing; the instance is the platform's implementation.
class VibrationController {
public:
    static constexpr double VIBRATION_LENGTH_MEDIUM = 0.4;

    static VibrationController& getInstance();

    VibrationController(const VibrationController&) = delete;
    VibrationController& operator=(const VibrationController&) = delete;
    virtual ~VibrationController() = default;

    void vibrate(double length = VIBRATION_LENGTH_MEDIUM) { doVibrate(length); }

protected:
    VibrationController() = default;

    virtual void doVibrate(double /*length*/) {}
};

} // namespace vespry
