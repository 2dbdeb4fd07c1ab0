/*
 * Gives the popup tests a popup that records its own life and a fixture with a driven screen to
 * show it on. SpyPopup notes each hook as its name plus the state number at that moment, such as
 * "opening0", and then lets the test act from inside the hook through `inHook`. PopupFixture
 * builds these popups closed and already joined to the screen's message center.
 */
#pragma once

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "engine/display/Quad.h"
#include "support/PlainArt.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

namespace vespry {

/// Writes down its hooks, each with the state that it saw.
class SpyPopup : public CPopup {
public:
    explicit SpyPopup(std::string_view layout = LAYOUT_SMALL, AutoCenter autoCenter = AUTO_CENTER_BOTH)
        : CPopup(layout, "spy", autoCenter) {
        on(CNotificationTask::EXIT_GAME, [this] { ++heard; });
    }

    using CPopup::mBackground;
    using CPopup::mBackgroundGradient;
    using CPopup::mDataContainer;
    using CPopup::mElementBody;
    using CPopup::mElementFooter;

    std::vector<std::string> hooks;
    std::function<void(const std::string&)> inHook;
    int heard = 0;
    int updates = 0;

protected:
    void extendedOpenPreAnimation() override { note("opening"); }
    void extendedOpenPostAnimation() override { note("opened"); }
    void extendedUpdate(int) override { ++updates; }
    void extendedClosePreAnimation() override { note("closing"); }
    void extendedClosePostAnimation() override {
        note("closed");
        // Runs after the note, so the entry and `inHook` come before anything the base class does
        // here.
        CPopup::extendedClosePostAnimation();
    }

private:
    void note(const std::string& hook) {
        // Stored before `inHook` runs: if that closes or destroys the popup, the hooks it sets off
        // are listed after this one.
        hooks.push_back(hook + std::to_string(getState()));
        if (inHook)
            inHook(hook);
    }
};

/// On a stage of 568 by 320.
class PopupFixture : public testing::Test {
protected:
    std::shared_ptr<SpyPopup> built(std::string_view layout = CPopup::LAYOUT_SMALL) {
        auto popup = create<SpyPopup>(layout);
        popup->addCloseButton();
        popup->finishBuild();
        popup->setMessageCenter(&screen.messageCenter());
        popup->centerOnScreen();
        return popup;
    }

    static std::shared_ptr<CButtonExtended> plainButton(const std::string& name = "btn_ok") {
        // The footer test counts on the width of 100 in its arithmetic.
        auto button = create<CButtonExtended>(PlainArt::texture(100, 30));
        button->setName(name);
        return button;
    }

    ScreenDriver screen;
};

} // namespace vespry
