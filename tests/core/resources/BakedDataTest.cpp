/*
 * Runs the real baked assets through the resource manager and checks that the entries load, atlas
 * frames come out sharp, font sizes resolve to names and each listed language carries the full set
 * of texts. The fixture points the manager at the queue named in Config and also parses that same
 * queue itself. The tests walk the parsed tree and ask the manager for what it lists, so a new
 * entry is covered without touching them.
 */
#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "support/Driver.h"
#include "support/game/ResourceFolder.h"
#include "texts/TextIDs.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

/// Reads what the baker wrote the way the game does, so that the two cannot drift apart.
class BakedDataTest : public testing::Test {
protected:
    BakedDataTest() {
        VelumarConfiguration::mResourcesQueue = Config::RESOURCES_QUEUE;
        resources.init("", "", "", Config::BASE_URL, false, false);
        // A display this wide gets the _HD variants, hence the scale of 2 expected of the frames
        // below.
        resources.setDisplayResolution(1136, 640);
        queue = read(Config::BASE_URL + VelumarConfiguration::mResourcesQueue);
    }

    XmlNode read(const std::string& address) { return Xml::parse(driver.runtime().files().readNow(address), address); }

    // Gives a pointer into parent, or null when no child group has the id. Callers that
    // dereference it at once need the group to be there.
    static const XmlNode* subGroup(const XmlNode& parent, std::string_view id) {
        for (const XmlNode* group : parent.childrenNamed("group")) {
            if (group->attribute("id") == id)
                return group;
        }
        return nullptr;
    }

    void expectFramesAtScale(const XmlNode& atlases, const std::string& group, double scale) {
        for (const XmlNode& file : subGroup(atlases, "atlas")->children) {
            const XmlNode page = read(Config::BASE_URL + file.attribute("src"));
            // Pictures that the game enlarges are drawn that many times sharper.
            const double zoom = page.number("zoom", 1);
            for (const XmlNode& frame : page.children) {
                const TexturePtr texture = resources.getTexture(frame.attribute("name"), group);
                // A missing texture counts as scale 0, so it fails under its own name instead of
                // crashing. With scale 2 and a zoom of 1.5, the frame must come at 3.
                EXPECT_EQ(texture ? texture->scale() : 0, scale * zoom) << group << ": " << frame.attribute("name");
            }
        }
    }

    Driver driver;
    CResourceMng& resources = CResourceMng::getInstance();
    XmlNode queue;
};

TEST_F(BakedDataTest, EveryEntryLoadsAndEveryFrameIsSharp) {
    for (const XmlNode& entry : queue.children) {
        const std::string id = entry.attribute("id");
        // The _HD entries are reached through their plain id, which the manager resolves to the
        // sharper variant.
        if (id.empty() || id.ends_with("_HD"))
            continue;
        ASSERT_NO_THROW(loadGroups(driver, {id})) << id;
        EXPECT_TRUE(resources.isGroupLoaded(id)) << id;
        if (const XmlNode* atlases = subGroup(entry, "atlas"))
            expectFramesAtScale(*atlases, id, 2);
        resources.unload(id);
    }
}

TEST_F(BakedDataTest, EveryFaceHasItsSizes) {
    loadGroups(driver, {"fonts"});
    for (const XmlNode& face : subGroup(queue, "fonts")->children) {
        const std::string name = face.attribute("id");
        for (const XmlNode& page : subGroup(face, "texture")->children)
            EXPECT_EQ(resources.getFont(name, std::stoi(page.attribute("id"))), name + " " + page.attribute("id"));
    }
}

TEST_F(BakedDataTest, EveryLanguageHasEveryText) {
    loadGroups(driver, {"texts"});
    CTextMng& texts = CTextMng::getInstance();
    for (const char* language : {"EN", "ES", "FR", "IT", "DE", "PT"}) {
        texts.langBuild(resources.getText(language, "texts").value());
        EXPECT_EQ(texts.getText(9), "") << language;
        EXPECT_EQ(texts.getText(10, "same"), "same") << language;
        // Comparing with the number of declared ids exposes a language that lacks a text.
        EXPECT_EQ(texts.getTextsByTidPrefix("tid_", false).size(), TextIDs::all().size()) << language;
    }
}

} // namespace
} // namespace vespry
