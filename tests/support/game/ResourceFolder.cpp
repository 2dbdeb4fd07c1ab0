/*
 * Builds a throwaway data folder in which a test knows each asset. The add methods write a file
 * and return its queue entry as text; the caller nests these entries with group() or atlases() and
 * hands the result to serve(), which writes the queue file and initialises the resource manager on
 * this folder. loadGroups() then drives that manager until it is idle.
 */
#include "support/game/ResourceFolder.h"

#include "core/config/VelumarConfiguration.h"
#include "core/resources/CResourceMng.h"
#include "platform/files/Files.h"
#include "support/TestRuntime.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vespry {
namespace {

constexpr int ATLAS_SIZE = 128;
constexpr int FRAME_MS = 16;

} // namespace

std::string ResourceFolder::group(const std::string& id, const std::string& entries) {
    return fmt::format(R"(<group id="{}">{}</group>)", id, entries);
}

std::string ResourceFolder::atlases(const std::string& pictures, const std::string& descriptions) {
    return group("atlas", group("texture", pictures) + group("atlas", descriptions));
}

std::string ResourceFolder::addFile(const std::string& id, const std::string& name, const std::string& content,
                                    const std::string& type) const {
    mDirectory.write(name, content);
    return fmt::format(R"(<asset id="{}" src="{}" type="{}"/>)", id, name, type);
}

std::string ResourceFolder::addPicture(const std::string& id, int width, int height, Rgba color,
                                       const std::string& type) {
    // Pictures and atlas descriptions draw on one counter, so their numbered names cannot collide:
    // a picture may be 1.png and the next description 2.xml.
    const std::string name = fmt::format("{}.png", ++mFileCount);
    // addFile() is called for the entry text; the empty file it writes is replaced by the PNG on
    // the next line.
    std::string entry = addFile(id, name, "", type);
    Bitmap(width, height, color).savePng(mDirectory.path() / name);
    return entry;
}

std::string ResourceFolder::addAtlasDescription(const std::string& id, const std::vector<Frame>& frames) {
    std::string list;
    for (const auto& [name, width, height] : frames)
        list += fmt::format(R"(<frame name="{}" x="0" y="0" width="{}" height="{}"/>)", name, width, height);
    return addFile(id, fmt::format("{}.xml", ++mFileCount), "<atlas>" + list + "</atlas>");
}

std::string ResourceFolder::addAtlas(const std::vector<Frame>& frames) {
    // Picture and description share the id "page" but sit in different sub-groups, "texture" and
    // "atlas".
    const std::string picture = addPicture("page", ATLAS_SIZE, ATLAS_SIZE);
    return atlases(picture, addAtlasDescription("page", frames));
}

std::string ResourceFolder::addSound(const std::string& id) const {
    return addFile(id, id + ".ogg", Files::read(projectDirectory() / "tests/platform/data/tone.ogg"), "SOUND");
}

void ResourceFolder::writeQueue(const std::string& entries) const {
    // The file name is read at the time of the call, so the configuration must already name the
    // queue.
    mDirectory.write(VelumarConfiguration::mResourcesQueue, R"(<loader preventCache="false"><config>
        <resolution width="480" height="320" extension="" isNative="TRUE"/>
        <resolution width="960" height="640" extension="_HD"/></config>)" +
                                                                entries + "</loader>");
}

void ResourceFolder::serve(const std::string& entries) const {
    writeQueue(entries);
    CResourceMng::getInstance().init("1.0", "test", "", baseUrl(), false, false);
}

void loadGroups(TestRuntime& runtime, const std::vector<std::string>& groups) {
    CResourceMng& resources = CResourceMng::getInstance();
    for (const std::string& group : groups)
        resources.load(group);
    // The wait ends when the manager is idle, not when each group is confirmed present; the
    // condition itself advances the loading.
    const bool ended = runtime.waitUntil([&] {
        resources.update(FRAME_MS);
        return !resources.isLoading();
    });
    if (!ended)
        throw std::runtime_error("The resource groups did not finish loading");
}

} // namespace vespry
