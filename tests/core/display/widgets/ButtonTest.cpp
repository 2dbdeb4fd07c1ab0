/*
 * Drives buttons with a simulated pointer and checks their looks, their actions and the messages
 * they send. Each test shows a button named btn_go at a fixed place, moves, presses or taps there,
 * and compares the current texture with the ones handed in. Messages go to the centre and task
 * record inherited from the base fixture. Waits of 0.15 seconds give the hover animation time to
 * finish before sizes are read.
 */
#include "WidgetTest.h"
#include "core/config/VelumarConfiguration.h"
#include "core/display/widgets/CToggleButton.h"

namespace vespry {
namespace {

using namespace CNotificationTask;

// Resets the configuration afterwards because the blend mode test sets a static flag.
class ExtendedButtonTest : public WidgetTest {
protected:
    ~ExtendedButtonTest() override { VelumarConfiguration::reset(); }

    // Without template arguments it makes a plain extended button. With the 100 by 40 textures
    // below it covers x 300 to 400 and y 100 to 140, so ON_BUTTON is its exact middle.
    template <class T = CButtonExtended, class... Args>
    std::shared_ptr<T> show(Args... args) {
        auto button = driver.show(create<T>(args...));
        button->setName("btn_go");
        button->setPosition(300, 100);
        return button;
    }

    static constexpr Point ON_BUTTON{350, 120};
    static constexpr Point OFF_BUTTON{20, 20};
    // The four are told apart by pointer, not by looks, so they can share the same size and
    // colour.
    TexturePtr up = PlainArt::texture(100, 40);
    TexturePtr down = PlainArt::texture(100, 40);
    TexturePtr over = PlainArt::texture(100, 40);
    TexturePtr disabled = PlainArt::texture(100, 40);
};

TEST_F(ExtendedButtonTest, ClicksThenActsThenAnnouncesThroughItsCenterRatherThanItsSendFunction) {
    const auto button = show(up);
    button->setMessageCenter(&center);
    // Both ways of sending are set; the test fails if the function is used although a centre is
    // there.
    button->setSendFunction([](Task, CNotificationData*) { FAIL(); });
    button->setTriggerSound("click", "sounds");
    button->setCustomParam("line", 7);
    // The action reads the parameter from the button it is given, so the 7 in the message shows
    // that the pressed button itself was passed.
    button->setTrigger([&](CButtonExtended& pressed) {
        center.send(EXIT_GAME, {{"line", pressed.getCustomParam("line")}});
    });

    driver.tap("btn_go");

    EXPECT_EQ(tasks.orderOf({PLAY_SFX, EXIT_GAME, BUTTON_PRESSED}), (TaskList{PLAY_SFX, EXIT_GAME, BUTTON_PRESSED}));
    EXPECT_EQ(tasks.last(PLAY_SFX), Value(ValueMap{{"soundName", "click"}, {"group", "sounds"}}));
    EXPECT_EQ(tasks.last(EXIT_GAME)["line"].toInt(), 7);
    EXPECT_EQ(tasks.last(BUTTON_PRESSED)["button_name"].toText(), "btn_go");
}

TEST_F(ExtendedButtonTest, AnActionMayDisposeItsOwnButtonWhichThenAnnouncesNothing) {
    int runs = 0;
    {
        const auto button = show(up);
        button->setMessageCenter(&center);
        button->setTrigger([&runs, step = std::make_shared<int>(1)](CButtonExtended& pressed) {
            pressed.removeFromParent(true);
            // Reads a captured value after the button has been disposed of, so the action has to
            // stay alive until it returns.
            runs += *step;
        });
    }
    driver.tap(ON_BUTTON);
    // Touches the same spot again; with the button gone nothing may run a second time.
    driver.tap(ON_BUTTON);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tasks.count(BUTTON_PRESSED), 0);
}

TEST_F(ExtendedButtonTest, WithoutAnOverTextureItGrowsAboutItsMiddleUnderThePointer) {
    const auto button = show(up);
    driver.moveTo(ON_BUTTON);
    driver.wait(0.15);
    // The growth is 5 percent, from 100 to 105, and is spread to both sides so that the middle
    // stays at 350.
    EXPECT_NEAR(button->width(), 105, 1e-9);
    EXPECT_NEAR(button->bounds().center().x, 350, 1e-9);

    driver.moveTo(OFF_BUTTON);
    driver.wait(0.15);
    EXPECT_EQ(button->bounds(), (Rect{300, 100, 100, 40}));
}

TEST_F(ExtendedButtonTest, ShowsTheTextureOfEachState) {
    const auto button = show(up, down, over, disabled);
    int runs = 0;
    button->setTrigger([&] { ++runs; });
    const auto face = [&] { return button->content()->texture(); };

    driver.moveTo(ON_BUTTON);
    driver.wait(0.15);
    EXPECT_EQ(face(), over);
    // With an over texture the face changes instead, and the button does not grow.
    EXPECT_EQ(button->width(), 100);
    driver.press(ON_BUTTON);
    EXPECT_EQ(face(), down);
    driver.moveTo(OFF_BUTTON);
    // Released away from the button, which cancels the press: the face returns to up and the
    // action does not run.
    driver.release();
    EXPECT_EQ(face(), up);

    button->setEnabled(false);
    driver.moveTo(ON_BUTTON);
    driver.tap(ON_BUTTON);
    EXPECT_EQ(face(), disabled);
    // Dimming is only the substitute for a disabled texture, so with one the alpha stays at 1.
    EXPECT_EQ(button->content()->parent()->alpha(), 1);
    button->setEnabled(true);
    // The pointer came to rest here while the button was disabled, so enabling it goes straight to
    // the over face.
    EXPECT_EQ(face(), over);
    EXPECT_EQ(runs, 0);
}

TEST_F(ExtendedButtonTest, ANewOverTextureShowsAtOnceOnlyWhileThePointerRestsOnTheEnabledButton) {
    const auto button = show(up, down, over, disabled);
    const auto face = [&] { return button->content()->texture(); };
    const auto replaceOver = [&] {
        auto texture = PlainArt::texture(100, 40);
        button->setOverState(texture);
        return texture;
    };

    // Null is ignored and the earlier texture stays.
    button->setOverState(nullptr);
    EXPECT_EQ(button->overState(), over);
    const TexturePtr away = replaceOver();
    EXPECT_EQ(face(), up);
    driver.moveTo(ON_BUTTON);
    EXPECT_EQ(face(), away);
    const TexturePtr under = replaceOver();
    EXPECT_EQ(face(), under);
    driver.press(ON_BUTTON);
    // While the button is pressed the down face has priority, so the new texture is stored without
    // being shown.
    replaceOver();
    EXPECT_EQ(face(), down);
    driver.release();

    button->setEnabled(false);
    driver.moveTo(ON_BUTTON);
    const TexturePtr whileDisabled = replaceOver();
    EXPECT_EQ(face(), disabled);
    button->setEnabled(true);
    // The texture set while the button was disabled was kept and appears once it is enabled under
    // the pointer.
    EXPECT_EQ(face(), whileDisabled);
    EXPECT_EQ(button->width(), 100);
}

TEST_F(ExtendedButtonTest, IsDimmedWithoutADisabledTextureAndRecoversEvenIfItGetsOneMeanwhile) {
    const auto button = show(up);
    button->setEnabled(false);
    EXPECT_EQ(button->content()->parent()->alpha(), Button::DISABLED_ALPHA);

    // Replaces the dimming halfway; enabling must restore the alpha even though a disabled texture
    // now exists.
    button->setDisabledState(disabled);
    EXPECT_EQ(button->content()->texture(), disabled);
    button->setEnabled(true);
    EXPECT_EQ(button->content()->parent()->alpha(), 1);
    EXPECT_EQ(button->content()->texture(), up);
}

TEST_F(ExtendedButtonTest, WithBlendModeAnOverlayLightsItUpUnderThePointer) {
    VelumarConfiguration::mUseBlendMode = true;
    show(PlainArt::texture(100, 40, 0x808080));
    driver.moveTo(ON_BUTTON);
    // The grey face of 128 is brightened to about 160 and has to return to exactly 128 when the
    // pointer leaves.
    EXPECT_NEAR(driver.screenshot().pixel(350, 120).red, 160, 2);
    driver.moveTo(OFF_BUTTON);
    EXPECT_EQ(driver.screenshot().pixel(350, 120).red, 128);
}

TEST_F(ExtendedButtonTest, FlippingMirrorsFaceAndLabelBoxAndMovesItBack) {
    const auto button = show(up);
    button->setTextBounds({10, 0, 30, 40});
    button->flip(true, false);
    EXPECT_EQ(button->bounds(), (Rect{100, 100, 100, 40}));
    // The label box is mirrored within the width of 100: its left edge becomes 100 - 10 - 30 = 60.
    EXPECT_EQ(button->textBounds(), (Rect{60, 0, 30, 40}));
    EXPECT_EQ(button->content()->scaleX(), -1);
}

TEST_F(ExtendedButtonTest, AToggleFlipsBeforeItsActionAndSetStatusIsSilent) {
    // Starts on with the face up; the texture called disabled serves here as the face for off.
    const auto toggle = show<CToggleButton>(up, disabled, true);
    std::vector<bool> seen;
    toggle->setTrigger([&] { seen.push_back(toggle->getStatus()); });

    driver.tap("btn_go");
    EXPECT_EQ(toggle->content()->texture(), disabled);
    toggle->setStatus(true);
    EXPECT_EQ(toggle->content()->texture(), up);
    // The action saw the status already flipped to false, and a single entry shows that setStatus
    // did not run it.
    EXPECT_EQ(seen, std::vector{false});
}

} // namespace
} // namespace vespry
