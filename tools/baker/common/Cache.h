#pragma once

#include "baker/common/Files.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace vespry::baker {

std::string digestOf(std::string_view content);

/// Keeps whatever is slow to make, under a digest of everything it is made from. Several checkouts may share one cache
/// and bake at the same time: an entry appears whole or not at all, and only one of them makes it.
class Cache {
public:
    /// Raise it whenever a change to the baker turns the same sources into other output.
    static constexpr std::string_view VERSION = "1";

    using Maker = std::function<void(const Path& entry)>;

    /// `ingredients` stands for what all entries depend on, such as the versions of the art packages.
    Cache(Path folder, std::string_view ingredients);

    static Path defaultFolder();

    /// The folder of the entry made from `recipe`. If there is none yet, `make` fills a new one.
    Path fetch(std::string_view recipe, const Maker& make);

    int entriesMade() const { return mEntriesMade; }

private:
    Path mFolder;
    std::string mSalt;
    std::atomic<int> mEntriesMade = 0;
};

} // namespace vespry::baker
