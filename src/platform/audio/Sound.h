#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

/// A sound asset. It stays compressed and is decoded while it plays, so a long track costs no more than its file.
class Sound {
public:
    /// Checks the data and measures it. Throws an error that holds `name` when it isn't Ogg Vorbis.
    static std::shared_ptr<Sound> fromOgg(std::string ogg, std::string name);

    /// Data that can't be decoded is heard as nothing.
    Sound(std::string name, double lengthMs, std::string ogg = {});

    /// The address it was loaded from.
    const std::string& name() const { return mName; }
    double lengthMs() const { return mLengthMs; }
    std::string_view ogg() const { return mOgg; }

private:
    std::string mName;
    double mLengthMs;
    std::string mOgg;
};

} // namespace vespry
