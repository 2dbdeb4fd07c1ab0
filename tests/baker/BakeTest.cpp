/*
 * Bakes small projects from their sources to the output folder and checks the files, the resource
 * queue, the reuse of earlier work and the error messages. A Project supplies the folders and the
 * sources are written into it; bake then returns how many cache entries it had to make, which is
 * how the tests tell fresh work from reused work. The last test takes the cache alone and lets
 * many users ask for one entry at the same time.
 */
#include "Project.h"
#include "baker/common/Jobs.h"
#include "baker/common/XmlFile.h"

#include <gmock/gmock.h>

#include <atomic>

namespace vespry::baker {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr char COIN[] = R"(<svg size="20"><coin at="10 10"/></svg>)";
constexpr char STAR[] = R"(<svg size="20"><star at="10 10"/></svg>)";

// The sources cover art, particles, sounds, fonts, layouts, data and texts. What the queue lists
// is looked up by the ids leading to it, and the file it names is then read from the output
// folder, so a wrong path fails as well as a wrong id.
TEST(BakeTest, TheQueueListsEveryKindOfSourceWhereTheLoaderLooksForIt) {
    const Project project;
    project.write("assets/art/shop/small/coin.svg", COIN);
    project.write("assets/art/shop/brush.svg", R"(<svg size="8 6" single="yes"><coin/></svg>)");
    // Trimming is off so that the size is known: 20 points at zoom 3 make 60 pixels, and 120 in
    // the HD variant.
    project.write("assets/art/shop/map.svg", R"(<svg size="20" zoom="3" trim="no"><coin at="10 10"/></svg>)");
    project.write("assets/art/shop/sparks.pex", "<config/>");
    project.write("assets/sounds/sound/fx_beep.sox", "synth 0.1 sine 440");
    project.write("assets/fonts/f.svg", R"(<svg><font face="Big One" sizes="12" only="A"><glyph/></font></svg>)");
    project.write("assets/layouts/shop/Shop.xml", "<layout/>");
    project.write("data/rules/bets.xml", "<bets/>");
    project.write("data/userdata/profile.json", "{}");
    project.writeTexts("shop", "TID_A = a");
    project.bake();

    const XmlFile queue(project.path("out/resources_queue_ios.xml"));
    // Goes down one level of the queue for each id. An unknown id gives a null node, whose
    // searches and attributes come back empty, so the expectation fails rather than the lookup.
    const auto asset = [&](std::initializer_list<const char*> ids) {
        pugi::xml_node node = queue.root();
        for (const char* id : ids)
            node = node.find_child_by_attribute("id", id);
        return node;
    };
    const auto file = [&](pugi::xml_node node) { return project.path("out") / node.attribute("src").value(); };

    EXPECT_THAT(readFile(file(asset({"shop_HD", "atlas", "atlas", "atlas0"}))), HasSubstr(R"(name="coin")"));
    EXPECT_EQ(Image::load(file(asset({"shop_HD", "atlas", "texture", "atlas0"}))).width(),
              2 * Image::load(file(asset({"shop", "atlas", "texture", "atlas0"}))).width());
    EXPECT_EQ(Image::load(file(asset({"shop", "brush"}))).bounds(), (Box{0, 0, 8, 6}));
    EXPECT_STREQ(asset({"shop_HD", "atlas", "texture", "zoomed0"}).attribute("type").value(), "BYTES");
    // Drawn with three times the pixels, and measured in them.
    for (const auto& [variant, size] :
         {std::pair{"shop", R"(width="60" height="60")"}, std::pair{"shop_HD", R"(width="120" height="120")"}}) {
        EXPECT_THAT(readFile(file(asset({variant, "atlas", "atlas", "zoomed0"}))),
                    AllOf(HasSubstr(R"(<atlas zoom="3" width=")"), HasSubstr(size)));
    }
    EXPECT_STREQ(asset({"shop_HD", "sparks"}).attribute("type").value(), "TEXT");
    EXPECT_STREQ(asset({"sound", "fx_beep"}).attribute("type").value(), "SOUND");
    // An Ogg file begins with these four letters, so the recipe was really turned into sound and
    // not just copied.
    EXPECT_TRUE(readFile(file(asset({"sound", "fx_beep"}))).starts_with("OggS"));
    EXPECT_THAT(readFile(file(asset({"fonts", "Big One", "atlas", "12"}))), HasSubstr(R"(face="Big One" size="12")"));
    // The output holds the text without its id. Any language would do, since writeTexts gives them
    // all the same lines.
    EXPECT_TRUE(readFile(file(asset({"texts", "PT"}))).starts_with("a\n"));
    EXPECT_EQ(readFile(file(asset({"bets"}))), "<bets/>");
    EXPECT_EQ(readFile(file(asset({"userdata", "profile"}))), "{}");
    // Layouts are checked by path, not through the queue: they go to a folder of their own and
    // lose their feature's subfolder.
    EXPECT_EQ(readFile(project.path("out/embedded/layouts/Shop.xml")), "<layout/>");
}

TEST(BakeTest, OnlyWhatChangedIsMadeAgain) {
    const Project project;
    project.write("assets/art/shop/coin.svg", COIN);
    project.write("assets/art/shop/star.svg", STAR);
    // The same star in a second group shows whether work spills over: the changes below concern
    // the shop's coin and must leave the lobby alone.
    project.write("assets/art/lobby/star.svg", STAR);
    project.bake();
    EXPECT_EQ(project.bake(), 0);

    // A changed picture costs two entries, its own and that of the group whose atlas it is packed
    // into. The unchanged star is taken from the cache.
    constexpr int ONE_PICTURE_AND_ITS_GROUP = 2;
    project.write("assets/art/shop/coin.svg", R"(<svg size="20"><coin at="10 10" scale=".5"/></svg>)");
    EXPECT_EQ(project.bake(), ONE_PICTURE_AND_ITS_GROUP);

    // Of the two, only the coin is painted with the kit's orange.
    std::string kit = readFile(project.path("assets/kit.svg"));
    // Slips an attribute in before the id of the orange paint. Should the kit no longer contain
    // that text, insert throws and the test fails instead of baking an unchanged kit.
    kit.insert(kit.find(R"(id="orange")"), R"(x1=".1" )");
    project.write("assets/kit.svg", kit);
    EXPECT_EQ(project.bake(), ONE_PICTURE_AND_ITS_GROUP);

    std::filesystem::remove(project.path("out/assets/shop/atlas0.png"));
    // Nothing is made, yet the file is back: outputs are restored from the cache.
    EXPECT_EQ(project.bake(), 0);
    EXPECT_TRUE(std::filesystem::exists(project.path("out/assets/shop/atlas0.png")));

    // Outputs whose sources are gone must go too, or the game would still ship them.
    std::filesystem::remove_all(project.path("assets/art/lobby"));
    project.bake();
    EXPECT_TRUE(filesBelow(project.path("out/assets/lobby")).empty());
}

TEST(BakeTest, ABadSourceFailsEveryBakeAndIsNamed) {
    const struct {
        const char* file;
        const char* content;
        const char* problem;
    } cases[] = {
        {"assets/art/shop/x.svg", R"(<svg size="9"><art name="no-such-thing"/></svg>)", "no illustration"},
        {"assets/art/shop/x.svg", R"(<svg size="9"><rect fill="@golden"/></svg>)", "\"golden\""},
        {"assets/art/shop/x.svg", R"(<svg size="9"><label>Ж</label></svg>)", "has no \"Ж\""},
        {"assets/art/shop/x.svg", R"(<svg size="9.5"/>)", "whole points"},
        {"assets/art/shop/x.svg", R"(<svg size="9" zoom=".5"/>)", "zoomed from 1"},
        {"assets/art/shop/x.svg", R"(<svg size="9" zoom="2" single="yes"/>)", "neither single nor tiled"},
        {"assets/art/shop/x.svg", R"(<svg size="9"><coin at="1 1"></svg>)", "mismatch"},
        {"assets/art/shop/x.svg", R"(<svg><coin/></svg>)", "outside any <picture>"},
        {"assets/art/shop/x.svg", R"(<svg size="9" uses="reef"/>)", "reef.svg"},
        {"assets/art/shop/x.svg", R"(<svg size="9" name="coin"/>)", "already drawn"},
        {"assets/art/shop/x.pex", "<config>", "mismatch"},
        {"assets/fonts/x.svg", R"(<svg><font face="A" sizes="9" weight="2"/></svg>)", "\"weight\""},
        {"assets/layouts/shop/X.xml", "<layout><area></layout>", "mismatch"},
        {"assets/layouts/shop/X.xml", R"(<layout><text font="Fancy"/></layout>)", "no font \"Fancy\""},
        {"assets/layouts/shop/Lobby.xml", "<layout/>", "another source"},
        {"assets/texts/shop/IT.txt", "TID_A = Ж", "has no \"Ж\""},
        {"assets/sounds/sound/x.sox", "synth 0.1 sine 440 vol 0", "silent"},
    };
    // Every case starts from a fresh project that would bake without the bad file. The coin and
    // the lobby's layout also give two of the cases something to clash with.
    for (const auto& [file, content, problem] : cases) {
        const Project project;
        project.write("assets/art/shop/coin.svg", COIN);
        project.write("assets/layouts/lobby/Lobby.xml", "<layout/>");
        project.writeTexts("shop", "TID_A = a");
        // Written last, because the Italian text of one case has to replace the good one from
        // writeTexts.
        project.write(file, content);
        // The second attempt makes sure that a failure is not remembered as finished work.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(errorOf([&] { project.bake(); }), AllOf(HasSubstr(file), HasSubstr(problem)));
        // A failed bake leaves no output at all, not even that of the good sources.
        EXPECT_TRUE(filesBelow(project.path("out")).empty());
    }
}

TEST(CacheTest, CheckoutsThatBakeAtOnceMakeAnEntryOnce) {
    const TempDirectory folder;
    std::atomic<int> made = 0;
    Jobs checkouts;
    for (int i = 0; i < 16; ++i) {
        // Each job opens its own Cache on the shared folder, as separate checkouts would, so
        // nothing held in one Cache object can keep the others out.
        checkouts.add([&] {
            const Path entry = Cache(folder.path(), "").fetch("recipe", [&](const Path& scratch) {
                ++made;
                for (int file = 0; file < 50; ++file)
                    writeFile(scratch / std::to_string(file), "x");
            });
            // Finding all 50 files means that no job was handed an entry still being filled.
            EXPECT_EQ(filesIn(entry).size(), 50u);
        });
    }
    checkouts.run();
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace vespry::baker
