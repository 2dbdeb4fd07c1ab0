/*
 * Feeds small customizer documents through the builder and checks what becomes of their popups,
 * experiments and rule overrides. A test hands over a document with read, which stores it under
 * the customizer's data file, initialises and builds the customizer and then runs the builder for
 * a while. The builder, the customizer and the rules facade are singletons, so a test sees the
 * effects of its own earlier reads. Whether a rules manager is merely registered or also enabled
 * decides if the customizer has to wait for it.
 */
#include "core/builder/CBuilder.h"
#include "core/customizer/PKCustomizerMng.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/rules/TutorialStepDefinitionMng.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>
#include <string>

namespace vespry {

namespace {

using testing::ElementsAre;
using testing::Pair;

// The block for the file "nothing" also names coins_0, at 7 dollars, so the 0.5 expected by the
// tests shows that an override is matched by file as well as by sku.
constexpr char CHEAP_COINS[] = R"(
    <content type="1" display_on="init" title="Sale">
        <rules file="nothing"><Definition sku="coins_0" dollars="7"/></rules>
        <rules file="coinsDefinitions"><Definition sku="coins_99" dollars="5"/><Definition sku="coins_0" dollars="0.5"/></rules>
    </content>)";

class CustomizerTest : public testing::Test {
protected:
    // The added root element lets a test pass several content elements in one string.
    void receive(const std::string& contents) {
        mBuilder.setFile(PKCustomizerMng::DATA_FILE, Xml::parse("<c>" + contents + "</c>", "customizer"));
    }

    void enable(CComponent& component) {
        component.init();
        mBuilder.build(component);
    }

    // Runs a fixed 50 frames, so a component that is still waiting for a file leaves the test able
    // to go on and check that state.
    void runBuilder() {
        mBuilder.start();
        for (int frame = 0; frame < 50; ++frame)
            mBuilder.update(100);
    }

    // The document has to be in place before the customizer is built, and only the frames that
    // follow carry the build out.
    void read(const std::string& contents) {
        receive(contents);
        enable(mCustomizer);
        runBuilder();
    }

    // Declared first, so it is constructed before the singletons below are fetched.
    TestRuntime mRuntime;
    CBuilder& mBuilder = CBuilder::getInstance();
    PKCustomizerMng& mCustomizer = PKCustomizerMng::getInstance();
};

TEST_F(CustomizerTest, SortsTheEntriesOfADocument) {
    read(R"(<content type="1" display_on="init" title="First" exp_code="price"/>
            <content type="1" display_on="later" title="Idle" img="http://a.example/i.png"/>
            <content type="1"/>
            <content type="1" display_on="init" title="Second"/>
            <content type="4" pid="3"/>
            <content type="4" pid="8" crossPromotion="" exp_code="a" exp_version="2"/>)");

    // The key is the code, an underscore and the version. Without a version "price" becomes
    // "price_", so the bare "price" is not found.
    EXPECT_TRUE(mCustomizer.isInABTest("price_"));
    EXPECT_TRUE(mCustomizer.isInABTest("a_2"));
    EXPECT_FALSE(mCustomizer.isInABTest("price"));
    // Both entries are of type 4, but only pid 8, which carries a crossPromotion attribute even
    // though it is empty, counts as played.
    EXPECT_TRUE(mCustomizer.hasPlayedGame(8));
    EXPECT_FALSE(mCustomizer.hasPlayedGame(3));

    // An entry without display_on is idle, just like the one marked "later".
    ASSERT_EQ(mCustomizer.amountIdlePopups(), 2);
    EXPECT_EQ(mCustomizer.getIdlePopup(0)->getImageUrl(), "http://a.example/i.png");
    EXPECT_EQ(mCustomizer.getIdlePopup(1)->getImageUrl(), std::nullopt);
    EXPECT_EQ(mCustomizer.getIdlePopup(2), nullptr);

    ASSERT_EQ(mCustomizer.amountWelcomePopups(), 2);
    EXPECT_EQ(mCustomizer.getNextWelcomePopup()->getTitle(), "First");
    EXPECT_EQ(mCustomizer.getNextWelcomePopup()->getTitle(), "Second");
    // Fetching a welcome popup takes it off the queue, in document order, until null is returned.
    EXPECT_EQ(mCustomizer.getNextWelcomePopup(), nullptr);
    EXPECT_EQ(mCustomizer.amountWelcomePopups(), 0);
}

TEST_F(CustomizerTest, ButtonsNumberRepeatedParametersAndKeepTheLastTracking) {
    read(R"(<content type="1"><actionButton label="Go" action="goToMachine">
                <params sku="a" tab="1"/><params sku="b"/><params sku="c"/>
                <tracking event="onclick" type="old"/><tracking event="onclick" type="new"/><tracking type="lost"/>
            </actionButton></content>)");

    const auto popup = mCustomizer.getIdlePopup(0);
    EXPECT_EQ(popup->getButton(1), nullptr);
    const PKCustomizerButtonDef& button = *popup->getButton();
    // The first sku keeps its plain name and repeats get a number from 1, so a, b, c become sku,
    // sku1 and sku2.
    EXPECT_THAT(button.getParams(),
                ElementsAre(Pair("sku", "a"), Pair("tab", "1"), Pair("sku1", "b"), Pair("sku2", "c")));
    EXPECT_EQ(button.getTrackingEvent("onclick")->mEvent, "new");
    // A tracking element without an event is dropped rather than filed under the empty name.
    EXPECT_EQ(button.getTrackingEvent(""), nullptr);
}

TEST_F(CustomizerTest, AButtonOffersOnlyWebAddressesToOpen) {
    const auto addressOf = [](const std::string& url) {
        return PKCustomizerButtonDef(Xml::parse("<b><params url='" + url + "'/></b>", "button")).getWebAddress();
    };
    EXPECT_EQ(addressOf("https://a.example/?q=1"), "https://a.example/?q=1");
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "mailto:a@a.example", ""})
        EXPECT_EQ(addressOf(url), std::nullopt) << url;
}

// The coin rules are enabled but their file is not there yet, so the customizer stays unbuilt
// until it arrives.
TEST_F(CustomizerTest, AnOverrideThatArrivesFirstWaitsForItsRules) {
    const auto coins = create<CoinDefinitionMng>();
    CRulesFacade::getInstance().registerMng(*coins);
    enable(*coins);
    read(CHEAP_COINS);
    EXPECT_FALSE(mCustomizer.isBuilt());

    mBuilder.setFile("coinsDefinitions", LoadedRules::shippedFile("coinsDefinitions"));
    runBuilder();
    EXPECT_TRUE(mCustomizer.isBuilt());
    EXPECT_EQ(coins->getDefBySku("coins_0")->getDollars(), 0.5);
    // The override replaces only the dollars; the coins still come from the shipped file.
    EXPECT_EQ(coins->getDefBySku("coins_0")->getCoins(), 60000);
}

TEST_F(CustomizerTest, OverridesSurviveAReloadButPopupsAndLaterDocumentsDoNot) {
    const LoadedRules before;
    read(CHEAP_COINS);
    EXPECT_NE(mCustomizer.getNextWelcomePopup(), nullptr);

    read(R"(<content><rules file="coinsDefinitions"><Definition sku="coins_0" dollars="9"/></rules></content>)");
    // These managers are built anew and still get 0.5, not the 9 of the second document, while the
    // popups of the first document are gone.
    const LoadedRules after;
    EXPECT_EQ(findDef<CoinDefinition>("coins_0")->getDollars(), 0.5);
    EXPECT_EQ(mCustomizer.amountWelcomePopups(), 0);
}

TEST_F(CustomizerTest, RulesThatAreEnabledLaterGetTheirOverrideOnce) {
    const auto steps = create<TutorialStepDefinitionMng>();
    CRulesFacade::getInstance().registerMng(*steps);
    read(R"(<content><rules file="tutorial_sp_new"><Definition sku="s" actions="b"/></rules></content>)");
    // Unlike the coins above, this manager is registered but not enabled, so the customizer does
    // not wait for it.
    EXPECT_TRUE(mCustomizer.isBuilt());

    LoadedRules::build(*steps, {{"tutorial_sp_new", R"(<Definition sku="s" actions="a"/>)"}});
    // Building an unrelated manager must not apply the override again, which would give a, b, b.
    LoadedRules::build(*create<CoinDefinitionMng>(), {});
    EXPECT_THAT(steps->getDefBySku("s")->getActions(), ElementsAre("a", "b"));
}

} // namespace

} // namespace vespry
