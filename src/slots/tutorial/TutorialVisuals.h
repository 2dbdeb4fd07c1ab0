#pragma once

#include "base/OrderedMap.h"
#include "core/notification/NotifyReceiver.h"
#include "slots/flow/ITutorialVisuals.h"

#include <array>
#include <memory>
#include <string>

namespace vespry {

class DisplayObjectEffectScale;
class Image;
class PopupTutorialMoreMachines;
class Quad;
class Sprite;
class Tween;
class TutorialArrow;
class TutorialCircle;

/// What a tutorial script shows over a screen: a dimming filter over all of it or with a clear band across the
/// reels, a bobbing arrow, a highlight circle, up to five squares, a welcome message, and the popup that announces
/// more machines. It acts on the script's messages only, keeps the circle out of the preferences' way, and takes a
/// circle on a popup's button away with that popup.
///
/// Its owner, the machine controls or the lobby, hands it its canvas, then the message center, then builds it, and
/// destroys it while tearing the canvas down.
class TutorialVisuals final : public ITutorialVisuals, public NotifyReceiver {
public:
    static constexpr int SQUARE_COUNT = 5;
    static constexpr double FILTER_ALPHA = 0.6;
    static constexpr std::uint32_t FILTER_COLOR = 0x553344;
    /// The clear band of the band filter, in master-area points: the middle row of the reels' window.
    static constexpr double BAND_TOP = 134;
    static constexpr double BAND_BOTTOM = 194;
    static constexpr double BAND_BOTTOM_HEIGHT = 200;
    static constexpr double WELCOME_SECONDS = 0.5;

    explicit TutorialVisuals(std::shared_ptr<Sprite> canvas);
    ~TutorialVisuals() override;

    /// Registered and built over the canvas.
    static std::shared_ptr<ITutorialVisuals> createFor(CMessageCenter* center, const std::shared_ptr<Sprite>& canvas);

    std::string getName() const override { return "TutorialVisuals"; }
    void build();
    void destroy() override;

    // For tests: what the script has made of them.
    const std::shared_ptr<Quad>& grayFilter() const { return mGrayFilter; }
    const std::shared_ptr<Sprite>& grayFilterWithBand() const { return mGrayFilterWithBand; }
    const std::shared_ptr<TutorialArrow>& arrow() const { return mTutorialArrow; }
    const std::shared_ptr<TutorialCircle>& circle() const { return mTutorialCircle; }
    const std::array<std::shared_ptr<Image>, SQUARE_COUNT>& squares() const { return mTutorialBoxes; }
    const std::shared_ptr<Sprite>& welcomeMessage() const { return mWelcomeMessage; }
    bool isScaling(const std::string& element) const { return mScaledElements.contains(element); }

private:
    void layOutFilters();
    void buildWelcomeMessage();
    void sendLayerObjects(Task task);

    void showGrayFilter(const CNotificationData& data);
    void showWelcomeMessage(const CNotificationData& data);
    void showSquare(const CNotificationData& data);
    void showHighlight(const CNotificationData& data);
    /// Sizes the ring placed on its target so that it is drawn whole and over no other words.
    void fitCircle();
    void scaleElement(const CNotificationData& data);
    void openMoreMachines();
    void onPopupQueued(const CNotificationData& data);
    void onPopupClosed();
    /// Where a script's point lies in the centre area of the layers.
    Point placeOf(const CNotificationData& data) const;

    std::shared_ptr<Sprite> mCanvasRef;
    std::shared_ptr<Quad> mGrayFilter;
    std::shared_ptr<Sprite> mGrayFilterWithBand;
    std::shared_ptr<Sprite> mWelcomeMessage;
    std::shared_ptr<Tween> mWelcomeMessageTween;
    std::shared_ptr<TutorialArrow> mTutorialArrow;
    std::shared_ptr<TutorialCircle> mTutorialCircle;
    std::array<std::shared_ptr<Image>, SQUARE_COUNT> mTutorialBoxes;
    OrderedMap<std::shared_ptr<DisplayObjectEffectScale>> mScaledElements;
    std::shared_ptr<PopupTutorialMoreMachines> mPopupTutorialMoreMachines;
    bool mWasPreferencesOpen = false;
    /// The registered element that the circle was last placed on, if it was placed on one.
    std::string mCircleTarget;
    bool mDestroyed = false;
};

} // namespace vespry
