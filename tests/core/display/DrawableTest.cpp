/*
 * Builds one screen with many kinds of widget and drives it through its life cycle and with
 * simulated touches. The screen makes its canvas in two token steps, first the widgets from a
 * layout and then a scrolling list that reuses the same composer. The fixture runs the screen
 * before each test body, so tests start with a finished, visible canvas. They then check its
 * placement, lookup by name and kind, stacking order, and the reactions of the widgets to each
 * other.
 */
#include "core/display/CDrawable.h"
#include "core/display/layout/CLayoutAreaFactorySWF.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/layout/LayoutMovie.h"
#include "core/display/widgets/CFillBar.h"
#include "core/display/widgets/CNumberField.h"
#include "core/display/widgets/CScrollableContainer.h"
#include "core/display/widgets/CSlider.h"
#include "core/display/widgets/CToggleButton.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;

// The order of the entries is the stacking order that sortCanvasItems restores. The last two
// entries, placed at the origin, are templates for the list rows, which are positioned by their
// own sprite.
constexpr char EVERY_WIDGET[] = R"(
<layout size="16">
    <area name="area_bg" box="20 20 440 280"/>
    <area name="icon_wallet" box="40 36 88 88"/>
    <area name="area_value" box="150 44 130 24"/>
    <text name="text_coins" box="158 44 114 24" font="GROBOLD Gradient"/>
    <area name="bar_progress" box="150 84 130 20"/>
    <text name="text_info" box="40 140 240 40"/>
    <area name="btn_large" box="40 240 120 38"/>
    <text name="txt_btn_large" box="49 244 102 27" size="18"/>
    <area name="btn_close" box="200 243 32 32"/>
    <area name="btn_music" box="40 196 64 28"/>
    <area name="btn_sound" box="124 196 64 28"/>
    <area name="area_label" box="0 0 128 44"/>
    <text name="text_row" box="8 8 112 28"/>
</layout>)";

/// A screen on which a button earns coins and fills a bar, and the other widgets switch things on and off.
class Showcase : public CDrawable {
public:
    Showcase() : CDrawable("Showcase") {}

    using CDrawable::getButton;
    using CDrawable::getImage;
    using CDrawable::mCanvas;

    // The order matters: buildList uses the canvas and the composer that buildWidgets creates.
    TokenList getTokenList() override {
        TokenList steps;
        steps.add().then([this] { buildWidgets(); });
        steps.add().then([this] { buildList(); });
        return steps;
    }

    int resizes = 0;

protected:
    void extendedInit() override {
        CDrawable::extendedInit();
        mLayer = CLayerMng::LAYER_HUD;
        mLayerAlign = CLayerMng::TOP_RIGHT;
    }
    // Relies on the second token step having run, because mList is null until then.
    void extendedUpdate(int dt) override { mList->update(dt); }
    void extendedUnbuild() override { releaseCanvas(); }
    void resize() override { ++resizes; }

private:
    void buildWidgets() {
        mCanvas = create<Sprite>();
        mComposer = std::make_unique<CLayoutComposer>(
            std::make_unique<CLayoutAreaFactorySWF>(LayoutMovie::parse("Showcase", EVERY_WIDGET)), *mResourcesMng,
            CResourceConstants::GROUP_POPUPS, "clicks");
        // Against the layout's order, and with an area that is only read.
        addButton(
            "btn_large", [this] { earn(); }, "click", "txt_btn_large", "Collect");
        addNumberField("text_coins", 500, 0.3);
        addSprite("area_value");
        addSprite("area_bg");
        addImage("icon_wallet");
        addFillbar("bar_progress", 0.3);
        addTextField("text_info", "Every widget on one screen", 0xFFE27A);
        addToggle("btn_close", true, [this] { getButton("btn_large")->setEnabled(false); });
        // Sorting covers what has been added so far. The sliders and the list come later and
        // therefore lie above the sorted elements.
        sortCanvasItems();
        for (const std::string name : {"btn_music", "btn_sound"})
            mCanvas->addChild(mComposer->getSlider(name, false))->setName(name);
    }

    // Nine rows 48 apart reach down to 8 * 48 + 44 = 428, well beyond the list's height of 248, so
    // there is enough to scroll for the drag in the test.
    void buildList() {
        mList = create<CScrollableContainer>(304, 36, 140, 248);
        for (int index = 0; index < 9; ++index) {
            const auto row = create<Sprite>();
            row->setName("row_" + std::to_string(index));
            row->addChild(mComposer->getTiledSprite("area_label"));
            row->addChild(mComposer->getTextField("text_row", "Friend " + std::to_string(index + 1)));
            row->setY(index * 48);
            mList->addContentElement(row);
        }
        mCanvas->addChild(mList->getGraphics());
    }

    void earn() {
        getNumberField("text_coins")->set(1329300, true);
        getFillbar("bar_progress")->set(60);
    }

    std::shared_ptr<CScrollableContainer> mList;
};

// The members are created before the constructor body runs the screen, and the driver, declared
// first, outlives the test's reference to the showcase.
class DrawableTest : public testing::Test {
protected:
    DrawableTest() { screen.run(showcase); }

    ScreenDriver screen;
    std::shared_ptr<Showcase> showcase = create<Showcase>();
};

TEST_F(DrawableTest, ItsCanvasIsInItsAreaFromBeginToEnd) {
    // The master area has a margin of 44 on either side, so pinning it to the right edge moves its
    // origin to 2 * 44 = 88.
    EXPECT_EQ(showcase->mCanvas->localToGlobal({}), (Point{88, 0}));
    screen.send(RESIZE, {{"offsetX", 44}, {"offsetY", 0}});
    EXPECT_EQ(showcase->resizes, 1);

    showcase->setVisible(false);
    EXPECT_FALSE(screen.isShown("btn_large"));
    showcase->setVisible(true);
    showcase->end();
    EXPECT_FALSE(screen.isShown("btn_large"));
    showcase->begin();
    // Fetched while the screen is shown, because the path leads through the HUD layer, which the
    // canvas leaves on end.
    const auto button = screen.get("hud/btn_large");

    showcase->end();
    showcase->unbuild();
    // Ending the screen only hides it, as the second begin shows; unbuild is what disposes of the
    // elements.
    EXPECT_TRUE(button->isDisposed());
}

TEST_F(DrawableTest, FindsElementsByNameAndKindAndStacksThemAsTheLayoutDoes) {
    EXPECT_NE(showcase->getButton("btn_large"), nullptr);
    // The name exists but belongs to a button, so a lookup for an image finds nothing.
    EXPECT_EQ(showcase->getImage("btn_large"), nullptr);
    EXPECT_EQ(showcase->getImage(""), nullptr);

    std::vector<std::string> names;
    // Stops at eight because the sliders and the list follow unsorted. The label txt_btn_large is
    // missing from the names since it belongs to its button and not to the canvas.
    for (int index = 0; index < 8; ++index)
        names.push_back(showcase->mCanvas->childAt(index)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"area_bg", "icon_wallet", "area_value", "text_coins", "bar_progress",
                                               "text_info", "btn_large", "btn_close"}));
}

TEST_F(DrawableTest, EveryWidgetAnswersRealTouches) {
    // This tap has to come before the one on btn_close, whose action disables the large button;
    // the other way round no coins would be earned.
    screen.tap("btn_large");
    EXPECT_EQ(screen.tasks().last(PLAY_SFX), Value(ValueMap{{"soundName", "click"}, {"group", "clicks"}}));
    screen.tap("btn_music/knob");
    screen.tap("btn_close");
    // Taken before the drag, which moves the pointer up by 200 - 130 = 70, so the row should end
    // about 70 higher.
    const double rowY = screen.get("row_3")->localToGlobal({}).y;
    screen.drag(screen.onStage({410, 200}), screen.onStage({410, 130}), 0.6);

    EXPECT_EQ(screen.text("text_coins"), "1,329,300");
    EXPECT_EQ(screen.get<CFillBar>("bar_progress")->get(), 60);
    EXPECT_TRUE(screen.get<CSlider>("btn_music")->getStatus());
    // The toggle started as true, so a single tap leaves it false.
    EXPECT_FALSE(screen.get<CToggleButton>("btn_close")->getStatus());
    EXPECT_FALSE(showcase->getButton("btn_large")->enabled());
    EXPECT_NEAR(screen.get("row_3")->localToGlobal({}).y, rowY - 70, 2);
    screen.saveScreenshot("widgets");
}

} // namespace
} // namespace vespry
