/*
 * Answers the lobby's common questions about the player and the real-money service, and holds two
 * helpers for display objects. The answers are read afresh from the singletons on each call, and
 * nothing is stored here. createButton() names its button after the layout's element, and
 * setChildrenTouchable() matches children by name.
 */
#include "slots/lobby/LobbyShared.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/GameMetricsConstants.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"

#include <algorithm>

namespace vespry::Lobby {

ProfilePlayer& player() {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

bool isLocked(const MachinePtr& machine) {
    // The coming-soon card's null is never locked.
    return machine && player().isMachineLocked(machine->getSku());
}

bool isRealMoneyApplicable() {
    const BetableMng* service = BetableMng::getInstance();
    // With no service instance the answer is no.
    return service && service->checkIsApplicableForBetable();
}

bool isRealMoneyAuthorized() {
    const BetableMng* service = BetableMng::getInstance();
    return service && service->isAuthorized();
}

const char* realMoneyPlayerLabel() {
    return player().getFlag(Profile::FLAG_HAS_PLAYED_RMG) ? GameMetricsConstants::LABEL_RMG_RETURNING_USER
                                                          : GameMetricsConstants::LABEL_RMG_NEW_USER;
}

void setChildrenTouchable(Sprite& parent, const CNotificationData& action, bool touchable) {
    const auto names = action.get<std::vector<std::string>>("elements");
    const auto isNamed = [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); };
    for (const DisplayObjectPtr& child : parent.children()) {
        // Direct children only. A list that holds "all" matches each of them, even when other
        // names stand beside it; a list of "finger" alone would leave the rest as they are.
        if (isNamed(ALL_ELEMENTS) || isNamed(child->name()))
            child->setTouchable(touchable);
    }
}

std::shared_ptr<CButtonExtended> createButton(const CLayoutComposer& layout, const std::string& element) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const auto button = library.getButton("btn_common_m", "txt_btn_common", "btn_common");
    layout.applyTransformationsByName(*button, element);
    button->setName(element);
    return button;
}

} // namespace vespry::Lobby
