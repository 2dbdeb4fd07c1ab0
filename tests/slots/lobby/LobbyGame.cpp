/*
 * Sets up the lobby that the lobby tests play in: the lobby screen, screen lock and warning
 * controller are real, while popups and tutorials are replaced by small classes that write into a
 * LobbyLog. withLobby packs the test's options into a prepare step for the base game, and that
 * step calls wireLobby to fill the shared Factories. The log is held by reference in those
 * factories, so it has to outlive the game. Construction ends by entering the lobby, and the
 * accessors then measure the carousel on the stage.
 */
#include "slots/lobby/LobbyGame.h"

#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/builder/CBuilder.h"
#include "core/customizer/PKCustomizerMng.h"
#include "core/customizer/PKCustomizerPopupDef.h"
#include "core/popup/CPopup.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ITutorial.h"
#include "slots/flow/ITutorialVisuals.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/LobbyCompact.h"
#include "slots/lobby/ScreenLockComponent.h"
#include "slots/lobby/WarningPopupController.h"
#include "support/game/StubConnector.h"

namespace vespry {

namespace {

using Entries = std::vector<std::string>;

class LobbyConnector final : public StubConnector {
public:
    // The default goes in first, so an entry of the options with the same key overrides it: a test
    // that passes 14,400,000 replaces the 1000. The handlers below capture copies, because a
    // request may come after the options are gone.
    explicit LobbyConnector(const LobbyOptions& options) {
        profile.set("timeSinceLastCollectBonus", 1000);
        for (const auto& [key, value] : options.profile)
            profile.set(key, value);
        on(SERVER_JACKPOT_REQUEST, [this, first = options.jackpots] { replies["jackpot"] = {first}; });
        on(SERVER_PROFILE_REQUEST, [document = options.customizer] {
            CBuilder::getInstance().setFile(PKCustomizerMng::DATA_FILE, Xml::parse(document, "customizer"));
        });
    }
};

class PassingPopup final : public CPopup {
public:
    PassingPopup(Entries& opened, std::string kind) : CPopup(LAYOUT_SMALL), mOpened(opened), mKind(std::move(kind)) {}

protected:
    // Recorded on opening, not in the constructor, so a popup that was made but is still queued
    // leaves no entry.
    void extendedOpenPreAnimation() override { mOpened.push_back(mKind); }
    // Closing on the first update lets the next popup in the queue open without a tap.
    void extendedUpdate(int) override { close(); }

private:
    Entries& mOpened;
    std::string mKind;
};

// Serves as the runner and as the visuals, so one destroy() answers both interfaces; the name
// tells their entries in the log apart.
class NotedTutorial final : public ITutorial, public ITutorialVisuals {
public:
    NotedTutorial(Entries& log, std::string name) : mLog(log), mName(std::move(name)) {}

    void setMessageCenter(CMessageCenter*) override {}
    void load() override { mLog.push_back("load " + mName); }
    void update(int) override {}
    std::string getName() const override { return mName; }
    void sendTrackingNotification(const std::string& label) override { mLog.push_back(label); }
    void destroy() override { mLog.push_back("destroy " + mName); }

private:
    Entries& mLog;
    std::string mName;
};

void wireLobby(LobbyLog& log, const LobbyOptions& options) {
    Factories& factories = Factories::getInstance();
    factories.connectorOnline = [options] { return create<LobbyConnector>(options); };
    factories.screens.SCREEN_LOBBY = creates<LobbyCompact>;
    factories.screenLock = creates<ScreenLockComponent>;
    factories.warningPopupController = creates<WarningPopupController>;

    // The factories below copy this lambda because it ends with the function; the log inside it
    // stays a reference.
    const auto popup = [&log](const std::string& kind) {
        const auto made = create<PassingPopup>(log.opened, kind);
        made->finishBuild();
        return made;
    };
    factories.dailyBonusPopup = [popup](CMessageCenter*) { return popup("daily"); };
    factories.dailyBonusSimplePopup = [popup](CMessageCenter*) { return popup("simple daily"); };
    factories.scratchcardPopup = [popup](CMessageCenter*) { return popup("scratchcard"); };
    factories.customizerPopup = [popup](CMessageCenter*, const auto& def) {
        return popup("welcome " + def->getTitle());
    };
    factories.hotJackpotPopup = [popup](CMessageCenter*, const std::string& sku, double amount) {
        return popup("hot " + sku + " " + numberToText(amount));
    };
    factories.tutorialRunner = [&log](const std::string& group) {
        return std::make_shared<NotedTutorial>(log.tutorial, group);
    };
    factories.tutorialVisuals = [&log](CMessageCenter*, const auto&) {
        return std::make_shared<NotedTutorial>(log.tutorial, "visuals");
    };
    // Runs last, so a test can replace a factory that was set above.
    if (options.prepare)
        options.prepare();
}

GameOptions withLobby(LobbyLog& log, const LobbyOptions& options) {
    return {.prepare = [&log, options](GameDriver&) { wireLobby(log, options); }};
}

} // namespace

// LobbyLog is the first base of LobbyGame, so its lists exist before StubGame is constructed and
// are destroyed after it.
LobbyGame::LobbyGame(const LobbyOptions& options) : StubGame(withLobby(*this, options)) {
    enterLobby();
}

const LobbyCarousel& LobbyGame::carousel() const {
    return component<LobbyCompact>(SlotsComponentName::LOBBY_SCREEN).carousel();
}

// The point is given in the coordinates of the container's parent and then converted, so it
// follows the scale and offset of the window.
Point LobbyGame::middle() const {
    return carousel().container().parent()->localToGlobal({240, 120});
}

// Positive when the card lies to the right of the middle, negative to the left.
double LobbyGame::offCenter() const {
    return card(selected()).localToGlobal({}).x - middle().x;
}

// An element that is not found counts as not grown, and so does one still scaling up, at 0.9 for
// example.
bool LobbyGame::isGrown(std::string_view name) const {
    const auto element = find(name);
    return element && element->scaleX() >= 1;
}

} // namespace vespry
