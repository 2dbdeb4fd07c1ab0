/*
 * Plays a list of textures by moving a playhead, counted in frames and fractions of them, and
 * showing the texture of the frame it is in. advanceTime() moves it by the seconds times the rate,
 * wraps or holds it at the end and then reports completion. Clamping and indexing rely on a list
 * that is not empty, which is why the constructor and setFrames() both check it first.
 */
#include "engine/display/FrameClip.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vespry {

namespace {

/// Steps that add up to a whole frame may fall short of it by rounding.
constexpr double FRAME_TOLERANCE = 1e-9;

const TexturePtr& checkedFirst(const std::vector<TexturePtr>& frames) {
    if (frames.empty() || std::ranges::count(frames, nullptr) > 0)
        throw std::invalid_argument("A frame clip needs at least one frame, and a texture for each");
    return frames.front();
}

} // namespace

FrameClip::FrameClip(std::vector<TexturePtr> frames, double fps)
    : Image(checkedFirst(frames)), mFrames(std::move(frames)) {
    setFps(fps);
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

bool FrameClip::isComplete() const {
    return !mLoop && mPlayhead >= numFrames();
}

void FrameClip::setFps(double fps) {
    if (!(fps > 0))
        throw std::invalid_argument("A frame clip needs a positive frame rate");
    mFps = fps;
}

int FrameClip::currentFrame() const {
    // A finished clip has its playhead at the number of frames, one past the last index, hence the
    // cap.
    return std::min(toInt(mPlayhead + FRAME_TOLERANCE), numFrames() - 1);
}

void FrameClip::setCurrentFrame(int frame) {
    mPlayhead = std::clamp(frame, 0, numFrames() - 1);
    showCurrentFrame();
}

void FrameClip::setFrames(const std::vector<TexturePtr>& frames) {
    checkedFirst(frames);
    mFrames = frames;
    setCurrentFrame(0);
}

void FrameClip::setFrameTexture(int frame, TexturePtr texture) {
    mFrames.at(static_cast<std::size_t>(frame)) = checkedFirst({std::move(texture)});
    showCurrentFrame();
}

void FrameClip::advanceTime(double seconds) {
    if (!isPlaying() || !(seconds > 0))
        return;
    const int frameBefore = currentFrame();
    const double length = numFrames();
    mPlayhead += seconds * mFps;
    const bool reachedEnd = mPlayhead + FRAME_TOLERANCE >= length;
    // With 4 looping frames at 10 a second, a step of 0.1 from 3.5 reaches 4.5 and goes on from
    // 0.5. A sum just short of the length is raised to it first, so that fmod gives 0 and not
    // almost 4.
    if (reachedEnd)
        mPlayhead = mLoop ? std::fmod(std::max(mPlayhead, length), length) : length;
    if (currentFrame() != frameBefore)
        showCurrentFrame();
    // Sent last, so that a listener can stop or rewind the clip without being overruled. A step
    // that spans several passes sends it once.
    if (reachedEnd)
        completed.emit();
}

void FrameClip::dispose() {
    completed.disconnectAll();
    Image::dispose();
}

void FrameClip::showCurrentFrame() {
    setTexture(mFrames[static_cast<std::size_t>(currentFrame())]);
}

} // namespace vespry
