/*
 * Puts a service dialog on the stage and reports its answer once it has closed. `show` creates an
 * overlay, which the stage then holds, and the overlay drives veil and popup from the stage's
 * frame signal. When the popup is no longer open or the owner is gone, the overlay schedules the
 * answer for the next frame and removes itself.
 */
#include "slots/online/dialogs/SimulatedDialogs.h"

#include "base/Numbers.h"
#include "core/display/CLayerMng.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "slots/online/dialogs/PopupServiceDialog.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace vespry {

namespace {

constexpr Color VEIL_COLOR = 0x10041f;
constexpr double VEIL_ALPHA = 0.7;
constexpr double VEIL_FADE_SECONDS = 0.25;

/// Dims and blocks the game, and drives one dialog from its opening to its answer.
class DialogOverlay : public Sprite {
public:
    DialogOverlay(const Lifetime& owner, ServiceDialog dialog,
                  std::function<void(const ServiceDialogs::Answer&)> onAnswer)
        : mOwner(owner.watch()),
          mOnAnswer(owner.guard(std::move(onAnswer))),
          mPopup(create<PopupServiceDialog>(std::move(dialog))) {
        setName(SimulatedDialogs::NAME);
    }

    void open(Stage& stage) {
        // Added before the popup, so that it covers the game but lies beneath the dialog. It
        // starts invisible and is faded in by `advance`.
        mVeil = addChild(create<Quad>(stage.stageWidth(), stage.stageHeight(), VEIL_COLOR));
        mVeil->setAlpha(0);
        mPopup->build();
        mPopup->setMessageCenter(CLayerMng::getInstance().messageCenter());
        addChild(mPopup);
        mPopup->setPosition(stage.stageWidth() / 2.0, stage.stageHeight() / 2.0);
        mPopup->open();
        stage.enterFrame.connect(lifetime(), [this](double seconds) { advance(seconds); });
    }

private:
    void advance(double seconds) {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::duration<double>(seconds);
        mPopup->update(toInt(elapsed.count()));
        // Relies on the order of the popup's states: from closing onwards the veil fades out.
        const double direction = mPopup->getState() >= CPopup::STATE_CLOSING ? -1 : 1;
        // The full fade takes 0.25 seconds whatever the frame rate: a frame of 0.05 seconds moves
        // the alpha by 0.7 * 0.05 / 0.25 = 0.14. The clamp catches the overshoot of a long frame.
        mVeil->setAlpha(
            std::clamp(mVeil->alpha() + direction * VEIL_ALPHA * seconds / VEIL_FADE_SECONDS, 0.0, VEIL_ALPHA));
        if (mPopup->isOpen() && mOwner.alive())
            return;
        // `bind_front` copies callback and answer, so both outlast the popup and the overlay,
        // which go in the next lines. The timer cannot hang on the overlay's own lifetime for the
        // same reason. The owner's guard was put around the callback in the constructor.
        Runtime::current().timers().nextFrame(Lifetime::forever(), std::bind_front(mOnAnswer, mPopup->answer()));
        mPopup->destroy();
        removeFromParent(true);
    }

    Lifetime::Watch mOwner;
    std::function<void(const ServiceDialogs::Answer&)> mOnAnswer;
    std::shared_ptr<PopupServiceDialog> mPopup;
    std::shared_ptr<Quad> mVeil;
};

} // namespace

void SimulatedDialogs::show(const Lifetime& owner, ServiceDialog dialog, std::function<void(const Answer&)> onAnswer) {
    Stage& stage = Engine::current().stage();
    // The overlay is on the stage before it opens, and the stage's hold on it keeps it alive after
    // this function returns.
    stage.addChild(create<DialogOverlay>(owner, std::move(dialog), std::move(onAnswer)))->open(stage);
}

} // namespace vespry
