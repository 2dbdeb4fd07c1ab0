#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace vespry {

class CLayoutComposer;
class Tween;

/// The FREE sticker of a shop offer: a badge with its text that pulses about its middle for as long as it lives.
class FreeSticker final : public Sprite {
public:
    static constexpr double PULSE_SCALE = 1.2;
    static constexpr double PULSE_SECONDS = 0.4;

    /// From the cell's "icon_free" and "text_free".
    FreeSticker(CLayoutComposer& cell, const std::string& text);

    void dispose() override;

protected:
    void onCreate() override;

private:
    CLayoutComposer& mCreatingComposer;
    std::string mText;
    std::shared_ptr<Tween> mPulse;
};

} // namespace vespry
