#pragma once

#include "core/display/CDrawable.h"
#include "core/popup/CPopup.h"
#include "core/popup/CPopupQueueData.h"

#include <deque>
#include <vector>

namespace vespry {

class Quad;

/// Shows the popups sent to it with `ENQUEUE_POPUP`: one at a time in their order, or stacked over the one on top. It
/// dims and blocks all that lies beneath the top popup, updates only that one, and sends `POPUP_CLOSED` when it has
/// taken one off. It never destroys a popup.
class CPopupMng : public CDrawable {
public:
    /// Whether covered popups are updated too.
    static constexpr bool UPDATE_ALL_POPUPS = false;

    CPopupMng();
    ~CPopupMng() override;

    /// How many popups are open.
    static int getPopupCnt() { return smPopupCnt; }

    template <class Popup = CPopup>
    bool isPopupOpen() const {
        return anyOpen(isA<Popup>);
    }
    template <class Popup = CPopup>
    bool isPopupEnqueued() const {
        return anyEnqueued(isA<Popup>);
    }
    /// Asks the open popups of that class to close, or only the lowest of them.
    template <class Popup>
    void closePopup(bool all = true) {
        closeMatching(isA<Popup>, all);
    }

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void resize() override;

private:
    using Filter = bool (*)(const CPopup*);
    /// The oldest entry first.
    using Queue = std::deque<CPopupQueueData>;

    template <class Popup>
    static bool isA(const CPopup* popup) {
        return dynamic_cast<const Popup*>(popup) != nullptr;
    }
    bool anyOpen(Filter matches) const;
    bool anyEnqueued(Filter matches) const;
    void closeMatching(Filter matches, bool all);

    void enqueuePopup(std::shared_ptr<CPopup> popup, bool stack, int delay);
    void openNextPopup();
    void openPopup(const std::shared_ptr<CPopup>& popup);
    void takeOffTopPopup();
    void fitScreenLock();
    Tween& fadeScreenLock(double alpha, double seconds);
    void putScreenLockUnderTopPopup();
    void trace(std::string_view action, const CPopup& popup);
    void trace(std::string description);

    static inline int smPopupCnt = 0;

    Queue mOpeningQueue;
    Queue mStackableQueue;
    /// The lowest first; the last has the focus.
    std::vector<std::shared_ptr<CPopup>> mOpenedStack;
    std::shared_ptr<Quad> mScreenLock;
    std::shared_ptr<Tween> mScreenLockTween;
};

} // namespace vespry
