#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace vespry {

class CLoaderMng;
class QueueGroup;

/// Makes the faces of the "fonts" group known to the display engine, each when it is first asked for.
class FontCatalog {
public:
    /// The registered name of the face at the first native size that is not below `size`, or at its largest. None when
    /// the face is neither in the group nor registered under its bare name.
    std::optional<std::string> find(const std::string& face, int size, const CLoaderMng& loader);

private:
    void registerFace(const QueueGroup& face);

    std::map<std::string, std::set<int>> mFontNativeSizes;
};

} // namespace vespry
