#pragma once

#include "base/Singleton.h"
#include "base/Value.h"
#include "base/Xml.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/ResolutionList.h"
#include "engine/texture/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vespry {

class Bitmap;
class CLoaderMng;
class GroupCatalog;
class Image;
class Sound;
struct AssetData;
struct LayoutElement;

/// The catalogue of everything that the game loads at run time. An asset is named by its id and its resource group.
/// Callers always give the plain group id; the manager picks the variant for the language and the display, makes
/// textures and fonts on first use and frees them when the group is unloaded. No group means the queue's top level.
class CResourceMng : public Singleton<CResourceMng> {
public:
    ~CResourceMng();

    /// Starts fetching the lookup table, if asked to, and then the resources queue.
    void init(const std::string& gameVersion, const std::string& buildPlatform, const std::string& assetsTableUrl,
              const std::string& assetsBaseUrl, bool requestAssetsLut, bool useAssetsLutByDefault);
    /// Forgets everything and fetches table and queue again; every group must then be loaded anew.
    void loadAssetsTable();
    /// Forgets what has been made from the assets. Textures live on while something shows them.
    void destroy();

    /// Requests a group or a top-level asset. Loads start in `update`.
    void load(const std::string& group);
    /// Also disposes the group's textures and pooled images that are still on the display.
    void unload(const std::string& group);
    /// One frame of a loading phase; `dt` is in milliseconds.
    void update(int dt);
    bool isLoading() const;
    /// From 0 to 100, smoothed for the loading bar.
    int getProgress() const;
    bool isGroupLoaded(const std::string& group) const;
    /// The number of files whose contents the loading queue keeps in memory: those of the loaded groups.
    int heldFileCount() const;
    /// In a group with atlases only their frames count.
    bool isLoaded(const std::string& id, const std::string& group = {});
    bool isAssetValid(const std::string& id, const std::string& group = {}) { return isLoaded(id, group); }

    /// A single picture, an atlas frame, or either with the language appended to its id; else null.
    TexturePtr getTexture(const std::string& id, const std::string& group);
    /// The frames of one atlas whose names begin with the prefix, sorted by name; empty when there are none.
    std::vector<TexturePtr> getTextureList(const std::string& prefix, const std::string& group);
    /// A pooled image. With `recycle`, one that has no parent is handed out again, so add it to the display before
    /// asking for the next. Throws when there is no such texture.
    std::shared_ptr<Image> getImage(const std::string& id, const std::string& group, bool recycle = true);
    /// The pixels of a single picture, until a texture is made of them. Throws when there is no such picture.
    std::shared_ptr<Bitmap> getBitmapData(const std::string& id, const std::string& group = {});
    /// An empty tree when the asset is absent. A text asset serves as well.
    XmlNode getXML(const std::string& id, const std::string& group = {});
    /// These three read the group of exactly that id, and give none when the asset is absent.
    std::optional<std::string> getText(const std::string& id, const std::string& group = {});
    Value getJSON(const std::string& id, const std::string& group = {});
    std::shared_ptr<Sound> getSound(const std::string& id, const std::string& group = {});

    /// The name to give a text field for that face and size; the default font when there is no such face.
    std::string getFont(const std::string& face, int size);
    void setDefaultFont(const std::string& name) { mDefaultFontName = name; }
    const std::string& getDefaultFont() const { return mDefaultFontName; }

    /// Empty when the queue has no such asset.
    std::string getAssetURL(const std::string& id, const std::string& group = {}) const;
    std::string getFileURL(const std::string& path, bool useTable = true) const;

    /// An image of a layout's vector element, as sharp as the display's art but at most `maxScale` if that is above 0.
    /// It is drawn once, and the same image is returned for the key from then on.
    std::shared_ptr<Image> drawDisplayObject(const std::string& key, const LayoutElement& element, double maxScale = 0);
    /// Gives the image the picture at that address as its texture once it is there; the image keeps its size. An
    /// empty address and a failed load change nothing.
    void getTextureExternal(const std::string& address, const std::shared_ptr<Image>& requester);

    /// In pixels.
    void setDisplayResolution(int width, int height) { mResolutions.setDisplay(width, height); }
    void addResolution(int width, int height, const std::string& extension = "", bool isNative = false);
    /// "" or "_HD".
    std::string getResolutionExtension() const { return mResolutions.bestExtension(); }

private:
    friend class Singleton<CResourceMng>;
    struct Catalogs;

    CResourceMng();

    CLoaderMng& loader() const;
    bool hasQueue() const;
    void loadResolutionConfig();
    GroupVariant resolveGroup(const std::string& group) const;
    std::string addLanguageExtension(const std::string& group) const;
    GroupCatalog& catalogOf(const std::string& group);
    TexturePtr makeOrFindTexture(const std::string& id, const std::string& group);
    const AssetData* findAsset(const std::string& id, const std::string& exactGroup);
    void traceUsage(const std::string& id, const std::string& group);

    std::unique_ptr<Catalogs> mCatalogs;
    std::unique_ptr<CLoaderMng> mLoaderManager;
    ResolutionList mResolutions;
    std::string mDefaultFontName;
    double mCurrentProgress = 0;
    bool mRequestAssetsLut = false;
    /// Requested before the queue, which says what variants there are, had arrived.
    std::vector<std::string> mLoadersToStartDelayed;
    std::map<std::string, std::set<std::string>> mTracedResources;
};

} // namespace vespry
