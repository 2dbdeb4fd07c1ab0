#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

#include <vector>

namespace vespry {

/// An image that shows a list of textures in turn. It starts out playing and looping, at the size of its first frame,
/// but only moves while it is on an animation clock or advanced by hand.
class FrameClip : public Image, public Animatable {
public:
    static constexpr double DEFAULT_FPS = 12;

    /// Throws std::invalid_argument for an empty list or a rate that is not positive.
    explicit FrameClip(std::vector<TexturePtr> frames, double fps = DEFAULT_FPS);

    /// A clip that has played to its end stays there; `stop` it first to see it again.
    void play() { mPlaying = true; }
    void pause() { mPlaying = false; }
    /// Pauses and returns to frame 0.
    void stop();
    bool isPlaying() const { return mPlaying && !isComplete(); }
    /// Whether a clip that does not loop has shown its last frame for its full time.
    bool isComplete() const;

    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    double fps() const { return mFps; }
    void setFps(double fps);
    /// The length of one pass in seconds.
    double totalTime() const { return numFrames() / mFps; }

    int numFrames() const { return static_cast<int>(mFrames.size()); }
    int currentFrame() const;
    /// Kept within the list.
    void setCurrentFrame(int frame);

    const std::vector<TexturePtr>& frames() const { return mFrames; }
    /// Returns to frame 0; the clip keeps its size.
    void setFrames(const std::vector<TexturePtr>& frames);
    /// Throws std::out_of_range.
    void setFrameTexture(int frame, TexturePtr texture);

    void advanceTime(double seconds) override;
    void dispose() override;

    /// At the end of the last frame, on every pass.
    Signal<> completed;

private:
    void showCurrentFrame();

    std::vector<TexturePtr> mFrames;
    double mFps = DEFAULT_FPS;
    double mPlayhead = 0; ///< In frames.
    bool mLoop = true;
    bool mPlaying = true;
};

} // namespace vespry
