/*
 * Keeps time for sounds that nobody hears: a voice notes when it began and works out its position
 * from the clock on request.
 */
#include "platform/audio/SilentOutput.h"

#include "platform/audio/Playhead.h"
#include "platform/audio/Sound.h"
#include "platform/time/Clock.h"

namespace vespry {

namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(const Clock& clock, double lengthMs, const PlayOptions& options)
        : mClock(clock), mStartedMs(clock.nowMs()), mLengthMs(lengthMs), mOptions(options) {}

    void setVolume(double) override {}

    std::optional<double> positionMs() const override {
        // With a length of 1000, a start at 200 and one repetition, a pass takes 800 ms: after 900
        // ms the position is 300, and from 1600 ms on there is none.
        return playheadMs(static_cast<double>(mClock.nowMs() - mStartedMs), mLengthMs, mOptions);
    }

private:
    const Clock& mClock;
    std::int64_t mStartedMs;
    double mLengthMs;
    PlayOptions mOptions;
};

} // namespace

std::unique_ptr<Voice> SilentOutput::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
    return std::make_unique<SilentVoice>(mClock, sound->lengthMs(), options);
}

} // namespace vespry
