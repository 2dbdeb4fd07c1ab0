/*
 * Keeps text files in a map under their tags, each beside the lifetime of the request that fills
 * it. `requestFile` enters a pending record before it sends, and a successful answer fills in the
 * data. The getters only read the map and do not wait. Erasing a record also ends its request, so
 * a late answer is dropped.
 */
#include "core/resources/CFileLoader.h"

#include "core/net/game/Server.h"
#include "core/resources/AssetRequest.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <utility>

namespace vespry {
namespace {

// On the game-server client's channel, whose files these usually are.
void traceServer(const std::string& line) {
    PKDebug::traceCh(Server::SERVER_CHANNEL, "************* " + line);
}

} // namespace

void CFileLoader::requestFile(const std::string& tag, const std::string& address) {
    traceServer("Request File in " + address);
    const AssetRequest request{.address = address, .type = AssetType::Text, .attempts = 1};
    request.send(reserveFile(tag).request, [this, tag](Loaded<AssetData> file) {
        traceServer("File " + tag + (file.ok() ? " Loaded!" : " Load ERROR!"));
        if (file.ok())
            setFile(tag, std::move(file.content.bytes));
    });
}

bool CFileLoader::isFileLoaded(const std::string& tag) const {
    const auto file = mFiles.find(tag);
    return file == mFiles.end() || file->second.data;
}

bool CFileLoader::allFilesLoaded() const {
    // True when there are no files at all; one failed file keeps it false until it is requested
    // again successfully or freed.
    return std::ranges::all_of(mFiles, [](const auto& file) { return file.second.data.has_value(); });
}

std::optional<std::string> CFileLoader::getFile(const std::string& tag) const {
    const auto file = mFiles.find(tag);
    return file == mFiles.end() ? std::nullopt : file->second.data;
}

std::optional<XmlNode> CFileLoader::getFileXML(const std::string& tag) const {
    const auto text = getFile(tag);
    return text ? std::optional(Xml::parse(*text, tag)) : std::nullopt;
}

void CFileLoader::freeFile(const std::string& tag) {
    mFiles.erase(tag);
}

CFileLoader::File& CFileLoader::reserveFile(const std::string& tag) {
    // Ends the previous request for this tag, whose late answer could otherwise overwrite the new
    // data.
    freeFile(tag);
    // A map keeps its elements in place, which the request relies on, as it holds a reference to
    // the lifetime in here.
    return mFiles[tag];
}

void CFileLoader::setFile(const std::string& tag, std::string data) {
    mFiles[tag].data = std::move(data);
}

} // namespace vespry
