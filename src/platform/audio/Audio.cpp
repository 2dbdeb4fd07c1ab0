#include "platform/audio/Audio.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vespry {

Audio::Audio(std::unique_ptr<AudioOutput> output) : mOutput(std::move(output)) {}

Audio::~Audio() {
    // Others may still hold a channel, but its voice must go before the output does.
    for (const auto& channel : mChannels)
        channel->stop();
}

std::shared_ptr<SoundChannel> Audio::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
    if (!sound || std::cmp_greater_equal(std::ranges::count_if(mChannels, &SoundChannel::isPlaying), MAX_CHANNELS))
        return nullptr;
    auto channel = std::make_shared<SoundChannel>(*mOutput, std::move(sound), options);
    mChannels.push_back(channel);
    started.emit(*channel);
    return channel;
}

std::vector<std::shared_ptr<SoundChannel>> Audio::playingChannels() const {
    std::vector<std::shared_ptr<SoundChannel>> playing;
    std::ranges::copy_if(mChannels, std::back_inserter(playing), &SoundChannel::isPlaying);
    return playing;
}

void Audio::poll() {
    // By index, since listeners start further sounds.
    for (std::size_t i = 0, count = mChannels.size(); i < count; ++i)
        mChannels[i]->completeIfEnded();
    std::erase_if(mChannels, [](const auto& channel) { return !channel->isPlaying(); });
}

} // namespace vespry
