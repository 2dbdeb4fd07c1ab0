#pragma once

#include <map>
#include <string>

namespace vespry {

class Value;
struct XmlNode;

/// The assets lookup table: where the game server wants single files to be fetched from. Whatever it does not name
/// lies under the base address.
class AssetsTable {
public:
    explicit AssetsTable(std::string baseUrl);

    /// Takes the server's reply. False, with nothing taken, when it is not a collection of "uri" and "path" pairs.
    bool read(const Value& reply);
    void clear() { mPaths.clear(); }

    std::string getFileURL(const std::string& path, bool useTable) const;
    /// Turns the paths in a queue file into addresses. Without `useByDefault` only the assets marked "assetsLut" are
    /// looked up.
    void parseResources(XmlNode& queueFile, bool useByDefault) const;

private:
    void rewriteAssets(XmlNode& parent, bool useByDefault) const;

    std::string mBaseUrl;
    std::map<std::string, std::string> mPaths;
};

} // namespace vespry
