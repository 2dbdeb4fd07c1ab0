#pragma once

#include "core/component/CApplication.h"
#include "slots/flow/ScreenConfig.h"

#include <memory>

namespace vespry {

/// What exists in each state of the flow: the components that are made, enabled and removed, and the resource groups
/// that are loaded and unloaded, on each way from one state to another.
class FlowContents {
public:
    explicit FlowContents(CApplication& flow) : mFlow(flow) {}

    /// The children that last the whole run, still disabled.
    void addPermanentComponents();
    /// Takes away what belongs to `from` and enables what belongs to `to`. Throws for a way that the game never goes.
    void change(int from, int to);
    /// Forgets all resources and rules, and asks again for the rules and for the groups that all states share.
    void reloadRules();
    /// Makes the next change of screen read the player from the server anew, also where it would keep the one it has.
    void markPlayerStale() { mPlayerStale = true; }

private:
    void initToLoginTransition();
    void initToLobbyTransition();
    void loginToLobbyTransition();
    void loginToChooseGameModeTransition();
    void chooseGameModeToLobbyTransition();
    void lobbyToLobbyTransition();
    void lobbyToGameTransition();
    void gameToLobbyTransition();

    void enableLoginComponents();
    void enableLobbyComponents();
    void createExternalConnector();
    void loadLobby();
    void unloadLobby();
    void loadSlotsMachine();
    void unloadSlotsMachine();
    /// A new profile manager, which reads the player from the server once the rules are there.
    void renewProfile();
    void addRulesMngs();
    void deleteRulesMngs();

    /// Returns null for an empty factory.
    std::shared_ptr<CComponent> add(const ComponentFactory& factory);
    void addAndEnable(const ComponentFactory& factory);

    CApplication& mFlow;
    /// Since a reload or a login, until the next change of state.
    bool mPlayerStale = false;
};

} // namespace vespry
