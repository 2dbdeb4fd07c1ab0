/*
 * Decides which address each asset path is fetched from. `read` fills a map from the server's
 * reply, `getFileURL` looks up one path in it or falls back to the base address, and
 * `parseResources` applies that to the assets of a queue file, changing it in place.
 */
#include "core/resources/AssetsTable.h"

#include "base/Value.h"
#include "base/Xml.h"
#include "core/config/VelumarConfiguration.h"
#include "core/utils/PKDataUtils.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <utility>

namespace vespry {
namespace {

constexpr bool TRACE_ASSETS_LUT = false;

void trace(const std::string& line) {
    PKDebug::traceCh(PKDebug::CHANNEL_RESOURCES, line);
}

void traceAddress(const std::string& line) {
    if (TRACE_ASSETS_LUT)
        PKDebug::traceCh(std::string(PKDebug::CHANNEL_RESOURCES) + "_URL", line);
}

// Visits direct children only, by reference, so that the visitor may change them.
template <class Visit>
void forEachGroup(XmlNode& parent, Visit visit) {
    for (XmlNode& child : parent.children) {
        if (child.name == "group")
            visit(child);
    }
}

} // namespace

AssetsTable::AssetsTable(std::string baseUrl) : mBaseUrl(std::move(baseUrl)) {}

bool AssetsTable::read(const Value& reply) {
    const ValueList entries = reply.isList() ? reply.list() : PKDataUtils::dictionaryToArray(reply);
    const auto isEntry = [](const Value& entry) { return entry["uri"].isText() && entry["path"].isText(); };
    // The entries are checked before the first is stored, so one bad entry cannot leave half a
    // reply in the table. An empty list passes and adds nothing.
    if (!(reply.isList() || reply.isMap()) || !std::ranges::all_of(entries, isEntry))
        return false;

    for (const Value& entry : entries) {
        const std::string uri = entry["uri"].toText();
        const std::string path = entry["path"].toText();
        trace("uri: " + uri + " | path: " + path);
        if (uri == VelumarConfiguration::mResourcesQueue)
            trace("resources-queue found! path: " + path);
        // A later entry for the same uri replaces the earlier one, and older entries stay until
        // `clear`.
        mPaths[uri] = path;
    }
    return true;
}

std::string AssetsTable::getFileURL(const std::string& path, bool useTable) const {
    traceAddress(path);
    const auto entry = mPaths.find(path);
    if (entry == mPaths.end())
        traceAddress(mPaths.empty() ? "\t LUT Assets Table is null" : "\t The asset is not on the LUT table");
    // The table's path is used as it stands, without the base: if `a.png` maps to `x/a.png` and
    // the base is `b/`, the result is `x/a.png` with the table and `b/a.png` without it.
    std::string address = useTable && entry != mPaths.end() ? entry->second : mBaseUrl + path;
    traceAddress(address);
    return address;
}

void AssetsTable::parseResources(XmlNode& queueFile, bool useByDefault) const {
    forEachGroup(queueFile, [&](XmlNode& top) {
        trace("group: " + top.attribute("id"));
        forEachGroup(top, [&](XmlNode& second) {
            forEachGroup(second, [&](XmlNode& third) { rewriteAssets(third, useByDefault); });
        });
        rewriteAssets(top, useByDefault);
    });
    rewriteAssets(queueFile, useByDefault);
}

void AssetsTable::rewriteAssets(XmlNode& parent, bool useByDefault) const {
    for (XmlNode& asset : parent.children) {
        if (asset.name != "asset")
            continue;
        const std::string marked = asset.attribute("assetsLut");
        const std::string address =
            getFileURL(asset.attribute("src"), useByDefault || marked == "true" || marked == "1");
        // The address overwrites the path, so a queue file may pass through here only once; a
        // second pass would put the base in front again.
        asset.attributes.set("src", address);
        trace("\t asset: " + asset.attribute("id") + " | path: " + address);
    }
}

} // namespace vespry
