/*
 * Shows popups built from the game's art on several screen sizes and checks their titles and that
 * their controls can be reached. A test fills a popup with content and buttons, show() titles,
 * finishes and opens it, and shoot() checks the named controls before it saves the picture. The
 * pictures are not compared with anything, so a change in looks alone fails no test.
 */
#include "PopupFixture.h"
#include "core/popup/CTabbedPopup.h"
#include "core/resources/CResourceMng.h"

namespace vespry {
namespace {

constexpr char FONT[] = "GROBOLD";

std::shared_ptr<TextField> message(double width, double height, std::string_view text) {
    return create<TextField>(width, height, text, CResourceMng::getInstance().getFont(FONT, 16), 16);
}

std::shared_ptr<Sprite> notice(const std::string& icon, std::string_view text) {
    auto content = create<Sprite>();
    content->addChild(CResourceMng::getInstance().getImage(icon, CResourceConstants::GROUP_POPUPS, false));
    // addChild() hands back the child, so setX() moves the text to the right of the icon and not
    // the whole notice.
    content->addChild(message(180, 88, text))->setX(96);
    return content;
}

/// The five frames with the real art, on screens from 4:3 to 21:9. Each test leaves a screenshot to look at.
class PopupLookTest : public testing::TestWithParam<std::pair<int, int>> {
protected:
    std::shared_ptr<CButtonExtended> button(const std::string& name, const std::string& asset) {
        // The second name is derived from the first: btn_skip_l goes with txt_btn_skip_l.
        return CLayoutComposer("ButtonLibrary", CResourceConstants::GROUP_POPUPS).getButton(name, "txt_" + name, asset);
    }

    void show(const std::shared_ptr<CPopup>& popup, std::string_view title, bool stack = false) {
        // The title is set before finishBuild(), and callers add content and buttons before they
        // come here.
        popup->setTitle(title);
        popup->finishBuild();
        screen.open(popup, stack);
        EXPECT_EQ(screen.text("area_header"), title);
    }

    /// Also checks that these elements lie wholly on the screen and take touches.
    void shoot(const std::string& shot, std::initializer_list<const char*> controls) {
        // Multiplying by 1.0 makes the sizes floating-point, as braces allow no narrowing from
        // integers.
        const Rect stage{0, 0, 1.0 * screen.stage().stageWidth(), 1.0 * screen.stage().stageHeight()};
        for (const char* name : controls) {
            const Rect bounds = screen.get(name)->boundsIn(nullptr);
            // The union equals the stage only if the bounds add nothing to it. On a stage 1136
            // wide, a button that ends at 1140 would widen the union and fail.
            EXPECT_EQ(stage.united(bounds), stage) << name;
            EXPECT_TRUE(screen.canTap(name)) << name;
        }
        // The width alone tells the screens apart, so a new size in the list at the end needs a
        // width of its own, or its pictures replace others.
        screen.saveScreenshot(shot + "_" + std::to_string(GetParam().first));
    }

    ScreenDriver screen{{.width = GetParam().first, .height = GetParam().second}};
};

TEST_P(PopupLookTest, ASmallPopupStacksOverAMediumOne) {
    const auto medium = create<CPopup>(CPopup::LAYOUT_MEDIUM, "medium", CPopup::AUTO_CENTER_BOTH, true);
    medium->addContentElement(notice("icon_wallet", "Your daily bonus of 25,000 coins is waiting!"));
    medium->addButton(button("btn_common_l", "btn_large"), "COLLECT", nullptr);
    medium->addCloseButton();
    show(medium, "Welcome back!");
    shoot("popup_medium", {"btn_common_l", "btn_close"});

    const auto small = create<CPopup>(CPopup::LAYOUT_SMALL, "small");
    small->addContentElement(notice("icon_warning", "Leave without collecting your bonus?"));
    // Captures the local by reference. A copied shared pointer, kept in a button of the popup
    // itself, could keep the popup alive through its own callback.
    small->addButton(button("btn_skip_l", "btn_large_skip"), "Leave", [&] { small->onClose(); });
    small->addButton(button("btn_common_l", "btn_large"), "Stay", nullptr);
    small->addCloseButton();
    show(small, "Are you sure?", true);
    // Both open popups have a btn_common_l and a btn_close, so the path in front picks those of
    // the upper one.
    shoot("popup_stacked", {"small/btn_skip_l", "small/btn_common_l", "small/btn_close"});

    screen.tap("btn_skip_l");
    screen.waitUntilGone("small");
    // The medium popup must take touches again once the small one has gone, though not necessarily
    // in the same frame.
    EXPECT_TRUE(screen.waitUntil([&] { return screen.canTap("medium/btn_close"); }));
}

TEST_P(PopupLookTest, FullScreenAndBasicFramesHoldABackButtonAndAFooter) {
    for (const std::string layout : {CPopup::LAYOUT_FULLSCREEN, CPopup::LAYOUT_BASIC}) {
        const auto popup = create<CPopup>(layout);
        CLayoutArea body;
        // Cutting off the fraction keeps the tiled background from being wider or higher than the
        // body.
        body.width = static_cast<int>(popup->getBodyWidth());
        body.height = static_cast<int>(popup->getBodyHeight());
        popup->addContentElement(
            CLayoutComposer("ButtonLibrary", CResourceConstants::GROUP_POPUPS).getTiledSpriteFromArea(body, "area_bg"));
        const auto next = button("btn_previous", "");
        // Both footer buttons come from the same library entry, so this one needs a name of its
        // own to be found. It is also mirrored.
        next->setName("btn_next");
        next->flip(true, false);
        popup->addButton(button("btn_previous", ""), "Previous", nullptr);
        popup->addButton(next, "Next", nullptr);
        // With a label the close button goes by btn_back; without one, as in the stacking test, it
        // goes by btn_close.
        popup->addCloseButton("Back", FONT, 14);
        show(popup, "Pay table");
        shoot("popup_" + layout, {"btn_back", "btn_previous", "btn_next"});
        // Clears the screen for the next layout, which is shown by the same driver.
        popup->destroy();
    }
}

TEST_P(PopupLookTest, TabsSwitchPagesInBothTabLayouts) {
    for (const std::string layout : {CPopup::LAYOUT_TABS_FULLSCREEN, CPopup::LAYOUT_TABS}) {
        const auto popup = create<CTabbedPopup>("shop", CPopup::AUTO_CENTER_BOTH, layout);
        int index = 0;
        for (const std::string label : {"Coins", "Power-ups", "Scratch cards"}) {
            popup->addTab(label);
            // The tab has to exist before content can go into it; `index` counts along with the
            // tabs, from 0 to 2.
            popup->addContentElementInto(index++, notice("icon_max_powerups", "All about " + label));
        }
        popup->addCloseButton("Back", FONT, 14);
        // Starts on the first page, so that the tap on tab_1 is a real switch and the first page
        // has to disappear.
        popup->setActiveTab(0);
        show(popup, "Shop");
        screen.tap("tab_1");
        screen.wait(0.3);
        EXPECT_TRUE(screen.showsText("All about Power-ups"));
        EXPECT_FALSE(screen.showsText("All about Coins"));
        shoot("popup_" + layout, {"btn_back", "tab_0", "tab_2"});
        popup->destroy();
    }
}

TEST_P(PopupLookTest, AHintHasATitleButNoCloseButton) {
    const auto hint = create<CPopup>(CPopup::LAYOUT_TUTORIAL);
    hint->addContentElement(message(250, 68, "Pull the lever or press Spin to set the reels going. Good luck!"));
    hint->addCloseButton();
    // This layout ignores the call above, so code that asks for the close button must be ready for
    // null.
    EXPECT_EQ(hint->getCloseButton(), nullptr);
    show(hint, "Give it a spin");
    shoot("popup_hint", {});
}

// 1024 by 768 is 4:3, 1136 by 640 is close to 16:9, and 1680 by 720 is 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, PopupLookTest,
                         testing::Values(std::pair{1136, 640}, std::pair{1024, 768}, std::pair{1680, 720}));

} // namespace
} // namespace vespry
