/*
 * Walks the queue file's XML recursively and builds the matching tree of groups and assets.
 * Settings flow downwards: each element starts from those of the element around it and overrides
 * what it names itself. Anything unusable throws, which ends the reading.
 */
#include "core/resources/QueueFileReader.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/Xml.h"
#include "core/resources/QueueAsset.h"
#include "core/resources/QueueGroup.h"
#include "core/utils/PKStringUtils.h"
#include "platform/Runtime.h"

#include <fmt/core.h>

namespace vespry::QueueFileReader {
namespace {

// The limit itself is refused, so the longest accepted address has 249 characters.
constexpr std::size_t ADDRESS_LIMIT = 250;
constexpr char CACHE_PARAMETER[] = "ck";

struct TypeNames {
    AssetType type;
    std::string_view name;
    /// Each between blanks.
    std::string_view extensions;
};

constexpr TypeNames TYPES[] = {
    {AssetType::Text, "TEXT", " .txt .js .html .htm .php .asp .aspx .jsp .cfm "},
    {AssetType::Xml, "XML", " .xml "},
    {AssetType::Json, "JSON", " .json "},
    {AssetType::Image, "IMAGE", " .jpg .jpeg .png .gif "},
    {AssetType::Sound, "SOUND", " .mp3 "},
    {AssetType::Bytes, "BYTES", " .zip "},
};

/// What an element takes over from those around it unless it says otherwise.
struct Inherited {
    int connections = QueueGroup::DEFAULT_CONNECTIONS;
    int attempts = AssetRequest::DEFAULT_ATTEMPTS;
    bool preventCache = false;

    // An unrecognised or absent flag keeps the surrounding value. Inside an element with
    // preventCache on, "no" turns it off and "maybe" leaves it on.
    Inherited within(const XmlNode& node) const {
        const std::string flag = toLower(node.attribute("preventCache"));
        const bool on = flag == "1" || flag == "yes" || flag == "true";
        const bool off = flag == "0" || flag == "no" || flag == "false";
        return {toInt(node.number("connections", connections)), toInt(node.number("retries", attempts)),
                on || (preventCache && !off)};
    }
};

[[noreturn]] void refuse(const XmlNode& node, std::string_view reason) {
    throw XmlError(fmt::format("{} \"{}\" {}", node.name, node.attribute("id"), reason));
}

// When there is no '?', find returns npos and substr yields the whole address.
std::string pathOf(const std::string& address) {
    return address.substr(0, address.find('?'));
}

std::string extensionOf(const std::string& address) {
    return toLower(PKStringUtils::pathGetExtension(PKStringUtils::pathGetFilename(pathOf(address))));
}

AssetType typeOf(const XmlNode& asset) {
    const std::string name = toUpper(asset.attribute("type", "AUTO"));
    // The blanks on both sides make the match exact, so ".htm" is not found inside ".html". An
    // address without an extension gives two blanks in a row, which no list contains.
    const std::string extension = " " + extensionOf(asset.attribute("src")) + " ";
    for (const TypeNames& known : TYPES) {
        // A type that is named outright decides alone, and the extension is then ignored. With
        // AUTO, "a.PNG?v=1" becomes ".png" and is an image.
        if (name == "AUTO" ? known.extensions.find(extension) != std::string_view::npos : name == known.name)
            return known.type;
    }
    refuse(asset, "is of no known type");
}

/// The other parameters stay exactly as they are written, as they may be signed.
std::string withCacheParameter(const std::string& address, bool preventCache) {
    const std::string path = pathOf(address);
    std::vector<std::string> query;
    if (path != address)
        query = split(address.substr(path.size() + 1), "&");
    // An old cache parameter goes in either case: "a.xml?x=1&ck=5" becomes "a.xml?x=1", and a
    // fresh one is added only if caching is to be prevented.
    std::erase_if(query, [](const std::string& pair) { return pair.substr(0, pair.find('=')) == CACHE_PARAMETER; });
    if (preventCache)
        query.push_back(fmt::format("{}={}", CACHE_PARAMETER, Runtime::current().clock().wallMs()));
    return query.empty() ? path : path + "?" + join(query, "&");
}

AssetRequest requestFor(const XmlNode& asset, const Inherited& settings) {
    const std::string address = asset.attribute("src");
    const bool hasScheme = address.find("://") != std::string::npos;
    // An address without an extension passes only with a scheme or a final slash, and typeOf then
    // needs an explicit type for it.
    if (address.size() >= ADDRESS_LIMIT || (extensionOf(address).empty() && !hasScheme && !address.ends_with('/')))
        refuse(asset, "has an unusable address");
    return {withCacheParameter(address, settings.preventCache), typeOf(asset), settings.attempts};
}

void readChildren(const XmlNode& parent, const Inherited& inherited, QueueGroup& group) {
    for (const XmlNode& node : parent.children) {
        // Other elements are skipped together with everything inside them.
        if (node.name != "group" && node.name != "asset")
            continue;
        const std::string id = node.attribute("id");
        // Only the direct children of this group are searched, so the same id may occur again in
        // another group.
        if (id.empty() || group.find(id))
            refuse(node, "needs an id of its own");

        const Inherited settings = inherited.within(node);
        if (node.name == "asset") {
            group.add(std::make_unique<QueueAsset>(id, requestFor(node, settings)));
        } else {
            auto child = std::make_unique<QueueGroup>(id, settings.connections);
            readChildren(node, settings, *child);
            group.add(std::move(child));
        }
    }
}

} // namespace

// The attributes of the root element serve as defaults for everything below it. Entries added to
// the root before a throw stay there.
void read(const XmlNode& queueFile, QueueGroup& root) {
    if (queueFile.name != "loader")
        throw XmlError("the root element is not \"loader\"");
    readChildren(queueFile, Inherited{}.within(queueFile), root);
}

} // namespace vespry::QueueFileReader
