/*
 * Serves assets by plain id and group: it picks the group's variant for language and display,
 * takes the raw data from CLoaderMng and keeps the textures and images made from it in one catalog
 * per plain group id. A loading phase runs from init through load to repeated calls of update,
 * which passes waiting groups to the loader once the queue file has been read. Data flows the
 * other way on demand, when a getter first asks for it.
 */
#include "core/resources/CResourceMng.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/resources/CLoaderMng.h"
#include "core/resources/DrawnImages.h"
#include "core/resources/ExternalImages.h"
#include "core/resources/FontCatalog.h"
#include "core/resources/GroupCatalog.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace vespry {
namespace {

constexpr bool TRACE_RESOURCES_USAGE = false;
constexpr double FULL_PROGRESS = 100;
// Limits the bar's speed: from 0 to 100 takes at least 1000 ms, however fast the files arrive.
constexpr double MS_PER_PERCENT = 10;

/// In the order of preference.
std::array<std::string, 2> languageSuffixes() {
    // With "de" as the current and "en" as the default language this gives "_de", then "_en".
    const CTextMng& texts = CTextMng::getInstance();
    return {"_" + texts.lang(), "_" + texts.langGetDefaultLang()};
}

// The files are null when the variant has no completed atlas group, which isLoaded uses to tell
// the two kinds of group apart.
GroupCatalog::AtlasSource atlasesOf(const GroupVariant& variant, const CLoaderMng& loader) {
    return {loader.getGroup(GroupCatalog::ATLAS, variant.id), variant.scale};
}

} // namespace

// Defined here so that the header can do with forward declarations. Assigning an empty value
// resets all four stores at once while the object stays at its address, which matters to
// ExternalImages because its load callbacks hold a pointer to it.
struct CResourceMng::Catalogs {
    std::map<std::string, GroupCatalog> groups;
    FontCatalog fonts;
    ExternalImages external;
    DrawnImages drawn;
};

CResourceMng::CResourceMng() : mCatalogs(std::make_unique<Catalogs>()) {}

// Must stay in this file: the unique_ptr members need the complete Catalogs and CLoaderMng to
// delete them.
CResourceMng::~CResourceMng() = default;

void CResourceMng::init(const std::string& gameVersion, const std::string& buildPlatform,
                        const std::string& assetsTableUrl, const std::string& assetsBaseUrl, bool requestAssetsLut,
                        bool useAssetsLutByDefault) {
    // Groups waiting in mLoadersToStartDelayed are kept, so a load requested before init still
    // takes place.
    destroy();
    mDefaultFontName.clear();
    mResolutions = {};
    mRequestAssetsLut = requestAssetsLut;
    mLoaderManager =
        std::make_unique<CLoaderMng>(LoaderSettings{gameVersion, buildPlatform, assetsTableUrl, assetsBaseUrl,
                                                    requestAssetsLut, useAssetsLutByDefault},
                                     [this] { loadResolutionConfig(); });
}

void CResourceMng::loadAssetsTable() {
    // Unlike init, this keeps the resolutions and the default font.
    destroy();
    loader().loadAssetsTable(mRequestAssetsLut);
}

void CResourceMng::destroy() {
    mCurrentProgress = 0;
    *mCatalogs = {};
}

CLoaderMng& CResourceMng::loader() const {
    if (!mLoaderManager)
        throw std::logic_error("CResourceMng is used before its init");
    return *mLoaderManager;
}

// False before init too, so callers that test this first give an empty answer where loader() would
// throw.
bool CResourceMng::hasQueue() const {
    return mLoaderManager && mLoaderManager->getIsResourcesQueueLoaded();
}

void CResourceMng::loadResolutionConfig() {
    for (const XmlNode* config : loader().getResourcesQueue().childrenNamed("config")) {
        for (const XmlNode* entry : config->childrenNamed("resolution")) {
            addResolution(toInt(entry->number("width")), toInt(entry->number("height")), entry->attribute("extension"),
                          toLower(entry->attribute("isNative")) == "true");
        }
    }
}

void CResourceMng::addResolution(int width, int height, const std::string& extension, bool isNative) {
    mResolutions.add(width, height, extension, isNative);
}

// The availability test looks for the text anywhere in an id, so "popups_de_HD" is enough to turn
// "popups" into "popups_de". The resolution part is left to resolveGroup.
std::string CResourceMng::addLanguageExtension(const std::string& group) const {
    for (const std::string& suffix : languageSuffixes()) {
        if (loader().isAvailablePrefix(group + suffix))
            return group + suffix;
    }
    return group;
}

GroupVariant CResourceMng::resolveGroup(const std::string& group) const {
    if (group.empty())
        return {};
    const auto exists = [this](const std::string& id) { return loader().isAvailable(id); };
    GroupVariant translated = mResolutions.pick(addLanguageExtension(group), exists);
    // Language outranks resolution: the plain group is tried only when the translated pick is not
    // in the queue. That can happen even after addLanguageExtension found a match, since
    // "popups_de" also occurs inside an id such as "big_popups_de".
    return exists(translated.id) ? translated : mResolutions.pick(group, exists);
}

void CResourceMng::load(const std::string& group) {
    if (hasQueue())
        loader().load(resolveGroup(group).id);
    else
        mLoadersToStartDelayed.push_back(group);
}

void CResourceMng::unload(const std::string& group) {
    catalogOf(group).dispose();
    loader().unload(resolveGroup(group).id);
}

void CResourceMng::update(int dt) {
    if (hasQueue()) {
        // Comes before the loader's own update, so that these groups can join a batch that starts
        // in this same frame.
        for (const std::string& group : std::exchange(mLoadersToStartDelayed, {}))
            load(group);
    }
    loader().update();
    // From 40, a frame of 16 ms allows 41.6; if the loader stands at 41, the result is 41. The
    // value also falls back when a new batch starts lower, and the last limit is needed because
    // the loader's figure can pass 100.
    mCurrentProgress = std::min({mCurrentProgress + dt / MS_PER_PERCENT, loader().getProgress(), FULL_PROGRESS});
}

bool CResourceMng::isLoading() const {
    // A queue that has not arrived counts as loading, and testing it first keeps loader() from
    // throwing before init.
    return !hasQueue() || !mLoadersToStartDelayed.empty() || loader().isLoading();
}

int CResourceMng::getProgress() const {
    return toInt(mCurrentProgress);
}

int CResourceMng::heldFileCount() const {
    return hasQueue() ? loader().heldFileCount() : 0;
}

bool CResourceMng::isGroupLoaded(const std::string& group) const {
    return hasQueue() && loader().isLoaded(resolveGroup(group).id);
}

bool CResourceMng::isLoaded(const std::string& id, const std::string& group) {
    if (!hasQueue())
        return false;
    const GroupVariant variant = resolveGroup(group);
    const GroupCatalog::AtlasSource atlases = atlasesOf(variant, loader());
    // For a group with atlases a single picture gives false here, although getTexture would find
    // it.
    return atlases.files ? catalogOf(group).findFrame(id, atlases) != nullptr : loader().isLoaded(id, variant.id);
}

GroupCatalog& CResourceMng::catalogOf(const std::string& group) {
    // The group is both the map key and the constructor argument; a catalog is created at the
    // first mention of its group, loaded or not.
    return mCatalogs->groups.try_emplace(group, group).first->second;
}

TexturePtr CResourceMng::getTexture(const std::string& id, const std::string& group) {
    traceUsage(id, group);
    if (TexturePtr cached = catalogOf(group).cachedTexture(id))
        return cached;
    if (TexturePtr texture = hasQueue() ? makeOrFindTexture(id, group) : nullptr) {
        catalogOf(group).addTexture(id, texture);
        return texture;
    }
    // Last resort: "logo" becomes "logo_de", then "logo_en". The inner call caches the texture
    // under the longer id, so a request for the plain id passes through the failed search each
    // time.
    for (const std::string& suffix : languageSuffixes()) {
        if (isAssetValid(id + suffix, group))
            return getTexture(id + suffix, group);
    }
    return nullptr;
}

// Needs the queue, which getTexture checks. A single picture wins over an atlas frame of the same
// id.
TexturePtr CResourceMng::makeOrFindTexture(const std::string& id, const std::string& group) {
    const GroupVariant variant = resolveGroup(group);
    const AssetData* mask = loader().get(id + GroupCatalog::ALPHA_MASK_EXT, variant.id);
    TexturePtr single = GroupCatalog::makeTexture(loader().get(id, variant.id), mask, variant.scale);
    return single ? single : catalogOf(group).findFrame(id, atlasesOf(variant, loader()));
}

std::vector<TexturePtr> CResourceMng::getTextureList(const std::string& prefix, const std::string& group) {
    traceUsage(prefix, group);
    std::vector<TexturePtr> frames = catalogOf(group).findFrames(prefix, atlasesOf(resolveGroup(group), loader()));
    if (frames.empty())
        PKDebug::log(PKDebug::CHANNEL_RESOURCES, "List of textures doesn't exists: group -> {} prefix -> {}", group,
                     prefix);
    return frames;
}

std::shared_ptr<Image> CResourceMng::getImage(const std::string& id, const std::string& group, bool recycle) {
    const TexturePtr texture = getTexture(id, group);
    if (!texture) {
        throw std::runtime_error(
            fmt::format("Error creating Image: Texture cannot be null. {{id:\"{}\", group:\"{}\"}}", id, group));
    }
    // The catalog of the plain group owns the pool, so unload can dispose these images along with
    // the textures.
    GroupCatalog& catalog = catalogOf(group);
    std::shared_ptr<Image> recycled = recycle ? catalog.recycleImage(id, texture) : nullptr;
    return recycled ? recycled : catalog.addImage(id, texture);
}

// Expects the final group id. getXML and getBitmapData resolve the variant beforehand, while
// getText, getJSON and getSound pass the group through unchanged.
const AssetData* CResourceMng::findAsset(const std::string& id, const std::string& exactGroup) {
    traceUsage(id, exactGroup);
    return hasQueue() ? loader().get(id, exactGroup) : nullptr;
}

std::shared_ptr<Bitmap> CResourceMng::getBitmapData(const std::string& id, const std::string& group) {
    const AssetData* asset = findAsset(id, resolveGroup(group).id);
    if (!asset || !asset->bitmap)
        throw std::runtime_error(fmt::format("There is no picture \"{}\" in the group \"{}\"", id, group));
    return asset->bitmap;
}

XmlNode CResourceMng::getXML(const std::string& id, const std::string& group) {
    const AssetData* asset = findAsset(id, resolveGroup(group).id);
    if (!asset)
        return {};
    // A text asset is parsed again at each call, as the tree is not stored.
    return asset->xml ? *asset->xml : Xml::parse(asset->bytes, id);
}

std::optional<std::string> CResourceMng::getText(const std::string& id, const std::string& group) {
    const AssetData* asset = findAsset(id, group);
    // Keeps an absent asset apart from one whose text is empty.
    return asset ? std::optional(asset->bytes) : std::nullopt;
}

Value CResourceMng::getJSON(const std::string& id, const std::string& group) {
    const AssetData* asset = findAsset(id, group);
    return asset ? asset->json : Value();
}

std::shared_ptr<Sound> CResourceMng::getSound(const std::string& id, const std::string& group) {
    const AssetData* asset = findAsset(id, group);
    return asset ? asset->sound : nullptr;
}

std::string CResourceMng::getFont(const std::string& face, int size) {
    // FontCatalog picks the smallest native size that is not below the request, or else the
    // largest: with sizes 12 and 24, both 18 and 30 lead to 24.
    return mCatalogs->fonts.find(face, size, loader()).value_or(mDefaultFontName);
}

std::string CResourceMng::getAssetURL(const std::string& id, const std::string& group) const {
    return loader().getAssetURL(id, group);
}

std::string CResourceMng::getFileURL(const std::string& path, bool useTable) const {
    return loader().getFileURL(path, useTable);
}

std::shared_ptr<Image> CResourceMng::drawDisplayObject(const std::string& key, const LayoutElement& element,
                                                       double maxScale) {
    const double scale = mResolutions.bestScale();
    // With a display scale of 2, a maxScale of 1.5 gives 1.5 and a maxScale of 0 gives 2. The
    // scale counts only at the first drawing for a key.
    return mCatalogs->drawn.get(key, element, maxScale > 0 ? std::min(scale, maxScale) : scale);
}

void CResourceMng::getTextureExternal(const std::string& address, const std::shared_ptr<Image>& requester) {
    if (address.empty())
        return;
    traceUsage(address, "external");
    mCatalogs->external.request(address, requester, loader());
}

void CResourceMng::traceUsage(const std::string& id, const std::string& group) {
    // The insertion succeeds once per id and group, so repeated use is traced a single time. While
    // the constant is false, nothing is collected either.
    if (TRACE_RESOURCES_USAGE && mTracedResources[group].insert(id).second)
        PKDebug::traceCh("res_" + group, id);
}

} // namespace vespry
