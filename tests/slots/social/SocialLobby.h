#pragma once

#include "core/popup/CTabbedPopup.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/Profile.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <string>
#include <utility>

namespace vespry {

/// The lobby of a player who is logged in with the simulated social account, and has its twelve friends.
class SocialLobby : public GameDriver {
public:
    explicit SocialLobby(GameOptions options = {}) : GameDriver(withoutGreetings(std::move(options))) {
        LobbyWalk::logIn(*this, LobbyWalk::Account::SOCIAL);
        wait(1);
    }

    void openSocial() { openPopup("btn_social"); }
    void openProfile() { openPopup("btn_profile"); }
    void goBack() { tapAndWait("btn_back"); }
    void turnToTab(int tab) { tapAndWait("tab_" + std::to_string(tab)); }

    /// Long enough for any answer, slide or fade.
    void tapAndWait(const std::string& path) {
        tap(path);
        wait(1.2);
    }

    void answerDialog(const std::string& button, const std::string& person = "") {
        waitFor("ServiceDialog");
        wait(1);
        if (!person.empty())
            tap("ServiceDialog/person_" + person);
        tapAndWait("ServiceDialog/" + button);
    }

    /// From the list's middle, upwards for a negative distance.
    void dragList(double distance) {
        const Point from = {stage().stageWidth() / 2.0 - 40, distance < 0 ? 280.0 : 140.0};
        drag(from, from + Point{0, distance});
        wait(1);
    }

    bool isLocked() const { return isShown(SlotsComponentName::SCREEN_LOCK); }

    /// As an answer of the server would. `list` is "confirmed", "nonNeighbours" or "nonPlayingFriends".
    void receiveFriends(const std::string& list, ValueList friends) {
        send(SlotsNotificationTask::SERVER_FRIENDS_RECEIVED, {{"data", ValueMap{{list, std::move(friends)}}}});
    }

    static Value person(const std::string& id, const std::string& name, double xp = 0,
                        const std::string& picture = "") {
        return ValueMap{{"platformId", id}, {"name", name}, {"exp", xp}, {"coins", 1500}, {"picture", picture}};
    }

    static Value inboxEntry(const std::string& id, const std::string& name) {
        const ValueMap sender{{"platformId", id}, {"name", name}};
        return ValueMap{{"requestId", "from_" + id},
                        {"sender", sender},
                        {"neighbour", sender},
                        {"gift", ValueMap{{"skuId", "gift_coins_01_01"}}}};
    }

private:
    static GameOptions withoutGreetings(GameOptions options) {
        options.prepare = [prepare = options.prepare](GameDriver& game) {
            LobbyWalk::withoutGreetings(game);
            // The made-up friends that these tests add count as neighbours, and may unlock a machine.
            Factories::getInstance().machineUnlockedPopup = nullptr;
            if (prepare)
                prepare(game);
        };
        return options;
    }

    void openPopup(const std::string& button) {
        const bool social = button == "btn_social";
        auto& popup = social ? mSocial : mProfile;
        if (!popup) {
            popup = (social ? Factories::getInstance().socialPopup
                            : Factories::getInstance().profilePopup)(&messageCenter());
            popup->setActiveTab(social ? 2 : 0);
            popup->centerOnScreen();
        }
        popup->enqueue(*this);
        wait(1.2);
    }
    std::shared_ptr<CTabbedPopup> mSocial, mProfile;
};

} // namespace vespry
