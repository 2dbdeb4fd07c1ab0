/*
 * Exercises the resource manager as game code uses it: choosing variants, finding frames, pooling
 * images, unloading, reading data, naming fonts, fetching external pictures and drawing vector
 * content. A test composes a small resource folder with the inherited helpers, serves it as the
 * queue, and lets loadGroups() run the driver until the groups are in. It then queries the
 * manager, often telling pictures apart by their width alone. The manager is a singleton, so
 * display size and default font are set on the same object that other code reaches.
 */
#include "core/resources/CResourceMng.h"

#include "core/display/layout/LayoutMovie.h"
#include "core/resources/CLoadingAssetFactory.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "engine/texture/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "support/Driver.h"
#include "support/game/ResourceFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace vespry {
namespace {

class CResourceMngTest : public testing::Test, protected ResourceFolder {
protected:
    CResourceMngTest() {
        // German is the current language and English the other one listed; the tests for variants
        // and frames rely on both.
        const char* languages = R"(<loadingText><line lang="EN"/><line lang="DE"/></loadingText>)";
        CTextMng::getInstance().setLoadingXML(Xml::parse(languages, "test"), "DE");
    }

    // Makes the entries the whole queue, in one group "art", and returns once it is loaded, so
    // lookups straight after it are valid.
    void loadArt(const std::string& entries) {
        serve(group("art", entries));
        loadGroups(driver, {"art"});
    }

    // The description has no glyphs, which is enough for looking up font names but not for drawing
    // text.
    std::string addFontSize(int size) {
        const std::string id = std::to_string(size);
        return addFile(id, "font" + id + ".xml",
                       "<font><info face='Title' size='" + id +
                           "'/><common lineHeight='20' base='16'/><chars/></font>");
    }

    Driver driver;
    CResourceMng& resources = CResourceMng::getInstance();
};

// Language is settled before sharpness: with lobby_HD and lobby_DE on a wide display, lobby_DE
// wins at scale 1. Without a German variant the English one is taken, and a French one is ignored.
// Of the widths tried, 854 takes _HD and 800 does not. An id that merely contains the name, such
// as old_lobby_DE, does not match.
TEST_F(CResourceMngTest, PicksTheVariantForLanguageAndDisplay) {
    const struct {
        std::vector<std::string> variants;
        int displayWidth;
        std::size_t chosen;
        double scale;
    } cases[] = {
        {{"lobby", "lobby_HD"}, 800, 0, 1},
        {{"lobby", "lobby_HD"}, 854, 1, 2},
        {{"lobby"}, 854, 0, 1},
        {{"lobby", "lobby_HD", "lobby_EN", "lobby_DE", "lobby_DE_HD"}, 854, 4, 2},
        {{"lobby", "lobby_HD", "lobby_DE"}, 854, 2, 1},
        {{"lobby", "lobby_EN", "lobby_FR"}, 800, 1, 1},
        {{"lobby", "lobby_HD", "old_lobby_DE"}, 854, 1, 2},
    };
    for (const auto& [variants, displayWidth, chosen, scale] : cases) {
        std::string entries;
        int width = 0;
        // Each variant's logo is as many pixels wide as its place in the list, so the width
        // reveals which one was loaded.
        for (const std::string& id : variants)
            entries += group(id, addPicture("logo", ++width, 1));
        serve(entries);
        resources.setDisplayResolution(displayWidth, 480);
        loadGroups(driver, {"lobby"});

        SCOPED_TRACE(variants[chosen]);
        EXPECT_TRUE(resources.isGroupLoaded("lobby"));
        EXPECT_EQ(resources.getTexture("logo", "lobby")->scale(), scale);
        // Width is in points, so it is multiplied back into pixels: variant 4 is 5 pixels wide,
        // measures 2.5 at scale 2, and 2.5 * 2 equals 4 + 1.
        EXPECT_EQ(resources.getTexture("logo", "lobby")->width() * scale, chosen + 1);
    }
}

TEST_F(CResourceMngTest, FindsFramesInAnyAtlasAndInTheirLanguage) {
    // Frame widths differ so that they identify the frame: win_DE is 2 wide, and free_EN is the
    // fallback for a name with no German frame.
    loadArt(addPicture("plain", 3, 3) +
            atlases(addPicture("one", 16, 16) + addPicture("two", 16, 16),
                    addAtlasDescription("one", {{"win_EN", 1, 1}, {"win_DE", 2, 1}, {"free_EN", 3, 1}}) +
                        addAtlasDescription("two", {{"coin_02", 5, 1}, {"coin_01", 4, 1}})));

    EXPECT_EQ(resources.getTexture("win", "art")->width(), 2);
    EXPECT_EQ(resources.getTexture("free", "art")->width(), 3);
    EXPECT_EQ(resources.getTexture("nothing", "art"), nullptr);
    // The list is ordered by name, though the atlas describes coin_02 first.
    EXPECT_THAT(resources.getTextureList("coin_", "art"),
                testing::ElementsAre(resources.getTexture("coin_01", "art"), resources.getTexture("coin_02", "art")));
    EXPECT_TRUE(resources.getTextureList("gem_", "art").empty());
    EXPECT_TRUE(resources.isLoaded("coin_02", "art"));
    // isLoaded() does not report a picture that lies beside the atlases, while getTexture() finds
    // it. The two answers are not interchangeable.
    EXPECT_FALSE(resources.isLoaded("plain", "art"));
    EXPECT_NE(resources.getTexture("plain", "art"), nullptr);
}

TEST_F(CResourceMngTest, AMaskGivesAPictureItsAlpha) {
    // The mask has red 0 but full green, blue and alpha, so only its red channel can be what hides
    // the picture. It covers the left 4 of 8 columns and is not stretched.
    loadArt(addPicture("logo", 8, 8) + addPicture("logo_mask", 4, 8, {0, 255, 255, 255}));
    driver.stage().addChild(create<Quad>(8, 8, BLACK));
    driver.show(resources.getImage("logo", "art"));

    const Bitmap screen = driver.screenshot();
    // The black quad behind shows through the masked left half, while the unmasked right half
    // stays opaque white.
    EXPECT_EQ(screen.pixel(1, 4).rgb(), BLACK);
    EXPECT_EQ(screen.pixel(6, 4).rgb(), WHITE);
}

TEST_F(CResourceMngTest, HandsOutIdleImagesAgainAsNew) {
    loadArt(addPicture("coin", 8, 8) + addPicture("face", 2, 2));
    const auto first = resources.getImage("coin", "art");
    first->setTexture(resources.getTexture("face", "art"));
    first->setPosition(5, 6);
    first->setScale(3);
    first->setAlpha(0);

    // Passing false asks for an image of one's own, so the idle one is left alone.
    EXPECT_NE(resources.getImage("coin", "art", false), first);
    // An image counts as idle when it is not on display, even if someone still holds a pointer to
    // it. It comes back with position, scale, alpha and texture reset, so code that keeps an image
    // off the stage should pass false.
    EXPECT_EQ(resources.getImage("coin", "art"), first);
    EXPECT_EQ(first->bounds(), (Rect{0, 0, 8, 8}));
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(first->texture(), resources.getTexture("coin", "art"));

    driver.show(first);
    EXPECT_NE(resources.getImage("coin", "art"), first);
    first->removeFromParent(true);
    // Removing with true disposes the image, and a disposed one must not be handed out again.
    EXPECT_FALSE(resources.getImage("coin", "art")->isDisposed());

    // An image cannot exist without a texture, so an unknown id throws with its id and group,
    // whereas getTexture() returns null for it.
    EXPECT_THAT([&] { resources.getImage("gem", "art"); },
                testing::ThrowsMessage<std::runtime_error>(
                    R"(Error creating Image: Texture cannot be null. {id:"gem", group:"art"})"));
}

TEST_F(CResourceMngTest, ForgetsPooledImagesThatNoOneHoldsAnyMore) {
    loadArt(addPicture("coin", 8, 8));
    // Only a weak pointer is kept here, so its expiry after the next two requests shows that the
    // pool does not keep an abandoned image alive.
    const std::weak_ptr<Image> dropped = resources.getImage("coin", "art", false);
    const auto shown = driver.show(resources.getImage("coin", "art", false));
    const auto held = resources.getImage("coin", "art", false);
    EXPECT_TRUE(dropped.expired());

    // Unloading reaches images created with false as well, whether on the stage or merely held.
    resources.unload("art");
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_TRUE(held->isDisposed());
}

TEST_F(CResourceMngTest, UnloadingDisposesWhatIsStillShownAndAReloadDoesNot) {
    loadArt(addAtlas({{"coin", 4, 4}}));
    const auto unloaded = driver.show(resources.getImage("coin", "art"));
    resources.unload("art");
    EXPECT_TRUE(unloaded->isDisposed());
    EXPECT_TRUE(unloaded->texture()->isDisposed());
    EXPECT_EQ(resources.getTexture("coin", "art"), nullptr);

    loadGroups(driver, {"art"});
    const auto kept = driver.show(resources.getImage("coin", "art"));
    // Restarting the queue forgets that the group was loaded but leaves textures on screen intact,
    // so the display survives until the reload.
    resources.loadAssetsTable();
    EXPECT_TRUE(resources.isLoading());
    EXPECT_FALSE(resources.isGroupLoaded("art"));
    EXPECT_FALSE(kept->texture()->isDisposed());

    loadGroups(driver, {"art"});
    // The reload creates a new texture; the image already shown goes on using the old one.
    EXPECT_NE(resources.getTexture("coin", "art"), kept->texture());
}

TEST_F(CResourceMngTest, ReadsDataAssets) {
    // "rules" stands outside any group and is loaded and looked up by its own id alone. The .pex
    // file needs its explicit type, since the loader refuses that extension without one.
    serve(addFile("rules", "rules.xml", "<rules/>") +
          group("data", addFile("sparks", "sparks.pex", "<emitter/>", "TEXT") +
                            addFile("user", "user.json", R"({"xp": 5})") + addSound("click")));
    EXPECT_FALSE(resources.isLoaded("rules"));
    loadGroups(driver, {"rules", "data"});

    EXPECT_TRUE(resources.isLoaded("rules"));
    EXPECT_EQ(resources.getXML("rules").name, "rules");
    EXPECT_EQ(resources.getXML("sparks", "data").name, "emitter");
    EXPECT_EQ(resources.getJSON("user", "data")["xp"], Value(5));
    EXPECT_NE(resources.getSound("click", "data"), nullptr);
    // Absent data is reported differently by type: XML gives a node with an empty name, text gives
    // an empty optional, and bitmap data asked of a JSON file throws.
    EXPECT_EQ(resources.getXML("absent", "data").name, "");
    EXPECT_FALSE(resources.getText("absent", "data"));
    EXPECT_THROW(resources.getBitmapData("user", "data"), std::runtime_error);
}

TEST_F(CResourceMngTest, NamesTheFontOfTheNextSizeUp) {
    // Page and description of a size share the size as their id. The larger size comes first to
    // show that the order in the queue does not matter.
    serve(group("fonts", group("Title", group("texture", addPicture("32", 8, 8) + addPicture("16", 8, 8)) +
                                            group("atlas", addFontSize(32) + addFontSize(16)))));
    resources.setDefaultFont("Plain");
    // Before the fonts arrive, the default font's name is returned.
    EXPECT_EQ(resources.getFont("Title", 16), "Plain");

    loadGroups(driver, {"fonts"});
    EXPECT_EQ(resources.getFont("Title", 16), "Title 16");
    EXPECT_TRUE(driver.engine().fonts().has("Title 32")) << "a sharp screen draws with it";
    // The smallest size that is not below the request is chosen: 17 gives 32. Above the largest
    // size the largest is used, so 99 also gives 32. An unknown face gives the default.
    EXPECT_EQ(resources.getFont("Title", 17), "Title 32");
    EXPECT_EQ(resources.getFont("Title", 99), "Title 32");
    EXPECT_EQ(resources.getFont("Other", 16), "Plain");
}

// A face whose pages come as files, as the baked fonts do, against one whose pages come decoded. The glyph "A" fills
// the page, which is red at size 16 and blue at size 32.
TEST_F(CResourceMngTest, AFontPageThatComesAsAFileIsDecodedWhenATextFirstDrawsWithIt) {
    constexpr int PAGE_SIDE = 8;
    // Builds a face in both sizes. With "AUTO" its pages come decoded, with "BYTES" they stay
    // files. Character 65 is "A", and its box covers the whole page.
    const auto face = [&](const std::string& name, const std::string& type) {
        std::string pages;
        std::string descriptions;
        for (const auto& [size, color] : {std::pair{16, Rgba{255, 0, 0, 255}}, std::pair{32, Rgba{0, 0, 255, 255}}}) {
            const std::string id = std::to_string(size);
            pages += addPicture(id, PAGE_SIDE, PAGE_SIDE, color, type);
            descriptions += addFile(id, name + id + ".xml",
                                    fmt::format("<font><info face='{}' size='{}'/><common lineHeight='{}' base='{}' "
                                                "scaleW='{}' scaleH='{}'/><chars><char id='65' x='0' y='0' "
                                                "width='{}' height='{}' xadvance='{}'/></chars></font>",
                                                name, size, PAGE_SIDE, PAGE_SIDE, PAGE_SIDE, PAGE_SIDE, PAGE_SIDE,
                                                PAGE_SIDE, PAGE_SIDE));
        }
        return group(name, group("texture", pages) + group("atlas", descriptions));
    };
    serve(group("fonts", face("Eager", "AUTO") + face("Lazy", "BYTES")));
    loadGroups(driver, {"fonts"});
    const FontRegistry& fonts = driver.engine().fonts();
    const auto uploaded = [&](const std::string& name) { return fonts.find(name)->page()->isUploaded(); };

    ASSERT_EQ(resources.getFont("Eager", 16), "Eager 16");
    ASSERT_EQ(resources.getFont("Lazy", 16), "Lazy 16");
    // Looking up a font's name must not decode its pages; only drawing does.
    EXPECT_FALSE(uploaded("Lazy 16") || uploaded("Lazy 32"));

    const auto text = driver.show(create<TextField>(40, 20, "A", "Eager 16", 16));
    const Bitmap eager = driver.screenshot();
    text->setFontName("Lazy 16");
    // An identical screenshot proves that the page decoded late gives the same pixels as the one
    // decoded on loading.
    EXPECT_EQ(driver.screenshot(), eager);
    EXPECT_TRUE(uploaded("Lazy 16"));
    EXPECT_FALSE(uploaded("Lazy 32")) << "no text has drawn with it";
    // The new size moves the text from "Lazy 16" to "Lazy 32", whose blue page is decoded only at
    // this point.
    text->setFontSize(32);
    EXPECT_NE(driver.screenshot(), eager);
    EXPECT_TRUE(uploaded("Lazy 32"));
}

TEST_F(CResourceMngTest, TheShownProgressClimbsOnePercentInTenMilliseconds) {
    serve(group("art", addPicture("coin", 1, 1)));
    resources.load("art");
    // Updating with zero elapsed time lets the loading finish without moving the shown value.
    // After that, 50 ms give 5 percent, and 5000 ms stop at 100 instead of running on to 500.
    ASSERT_TRUE(driver.waitUntil([&] { return resources.update(0), !resources.isLoading(); }));
    resources.update(50);
    EXPECT_EQ(resources.getProgress(), 5);
    resources.update(5000);
    EXPECT_EQ(resources.getProgress(), 100);
}

TEST_F(CResourceMngTest, AnImageGetsOnlyTheExternalPictureItAskedForLast) {
    loadArt(addPicture("blank", 10, 10) + addPicture("a", 2, 2) + addPicture("b", 3, 3));
    CLoadingAssetFactory::getInstance().setLoadingTexture(resources.getTexture("blank", "art"));
    const auto changed = resources.getImage("blank", "art", false);
    const auto failed = resources.getImage("blank", "art", false);
    const auto shown = driver.show(resources.getImage("blank", "art", false));
    const std::string a = resources.getAssetURL("a", "art");

    // Two images ask for a, one of which then asks for an address that does not exist. Its later
    // request replaces the earlier one, so a must not appear in it when it arrives.
    resources.getTextureExternal(resources.getAssetURL("b", "art"), changed);
    resources.getTextureExternal(a, shown);
    resources.getTextureExternal(a, failed);
    resources.getTextureExternal(baseUrl() + "absent.png", failed);
    // No one holds this image once the call returns, so the arriving picture finds its target gone
    // and must cope with that.
    resources.getTextureExternal(a, create<Image>(shown->texture()));
    // The second child is the loading picture, centred over the 10 by 10 image that is on the
    // stage. Images off the stage get none.
    ASSERT_EQ(driver.stage().numChildren(), 2);
    EXPECT_EQ(driver.stage().childAt(1)->position(), (Point{5, 5}));

    driver.step(5);
    EXPECT_EQ(driver.stage().numChildren(), 1);
    EXPECT_EQ(changed->texture()->width(), 3);
    // The last address failed, so this image keeps the blank picture.
    EXPECT_EQ(failed->texture()->width(), 10);
    // The image keeps its size of 10 although the new texture is only 2 wide.
    EXPECT_EQ(shown->width(), 10);
    // An address fetched before is applied at once, without another step, and shares its texture.
    resources.getTextureExternal(a, changed);
    EXPECT_EQ(changed->texture(), shown->texture());
}

TEST_F(CResourceMngTest, DrawsVectorContentOnceAtTheDisplaysScale) {
    loadArt("");
    resources.setDisplayResolution(1136, 640);
    const auto movie = LayoutMovie::parse("line", R"(<layout>
        <payline color="#ff0000" points="20 40  30 40  40 40  50 40  60 40  70 40  80 40"/></layout>)");
    const LayoutElement& line = *movie->getChildByName("line");
    const auto image = driver.show(resources.drawDisplayObject("line", line));

    EXPECT_EQ(image->texture()->scale(), 2);
    // The last argument caps the scale: 1.5 is below the display's 2, so 1.5 is used.
    EXPECT_EQ(resources.drawDisplayObject("capped", line, 1.5)->texture()->scale(), 1.5);
    // The result is kept by id, so a different scale under the same id is ignored and the image
    // already on the stage is returned. Content needed at another scale must have another id.
    EXPECT_EQ(resources.drawDisplayObject("line", line, 1), image);
    // The point lies on the horizontal stretch at height 40. Comparing red with green leaves room
    // for blended edges.
    const Rgba onLine = driver.screenshot().pixel(50, 40);
    EXPECT_GT(onLine.red, onLine.green + 150);

    image->removeFromParent(true);
    // Once the image is disposed, a new one is made, but over the same texture, so nothing is
    // drawn again.
    EXPECT_FALSE(resources.drawDisplayObject("line", line)->isDisposed());
    EXPECT_EQ(resources.drawDisplayObject("line", line)->texture(), image->texture());
}

} // namespace
} // namespace vespry
