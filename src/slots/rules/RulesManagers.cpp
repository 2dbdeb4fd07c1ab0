/*
 * Creates one manager per kind of game definition and returns them by value, so the caller's
 * shared pointers own them. Another call yields a separate, fresh set. The position in the list
 * does not carry the loading order: the scratch-card manager stands before the token manager
 * although its definitions refer to tokens, and it states that dependency itself in getTokenList.
 */
#include "slots/rules/RulesManagers.h"

#include "core/config/Config.h"
#include "slots/rules/BetDefinitionMng.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/rules/FeatureDefinition.h"
#include "slots/rules/GiftDefinitionMng.h"
#include "slots/rules/LevelDefinitionMng.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/MachineSalesDefinitionMng.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/OpenGraphDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "slots/rules/PromotionPackDefinition.h"
#include "slots/rules/ReelDefinition.h"
#include "slots/rules/ScratchCardDefinitionMng.h"
#include "slots/rules/ScratchCardSaleDefinitionMng.h"
#include "slots/rules/ScratchCardTokenDefinitionMng.h"
#include "slots/rules/SettingsMng.h"
#include "slots/rules/SlotsFeedDefinition.h"
#include "slots/rules/TutorialStepDefinitionMng.h"

namespace vespry {

// A new kind of definition has to be added here to be among the managers returned. Managers that
// depend on others declare it in their own steps, so an entry can be appended anywhere.
std::vector<std::shared_ptr<CDefinitionMng>> createRulesManagers() {
    std::vector<std::shared_ptr<CDefinitionMng>> managers = {
        create<LineDefinitionMng>(),
        create<PrizeDefinitionMng>(),
        create<ReelDefinitionMng>(),
        create<BetDefinitionMng>(),
        create<MechanicDefinitionMng>(),
        create<MachineDefinitionMng>(),
        create<PowerupDefinitionMng>(),
        create<TutorialStepDefinitionMng>(),
        create<CoinDefinitionMng>(),
        create<PowerupPackDefinitionMng>(),
        create<PowerupPackItemDefinitionMng>(),
        create<MachineSalesDefinitionMng>(),
        create<GiftDefinitionMng>(),
        create<SettingsMng>(),
        create<LevelDefinitionMng>(),
        create<SlotsFeedDefinitionMng>(),
        create<ScratchCardDefinitionMng>(),
        create<ScratchCardTokenDefinitionMng>(),
        create<ScratchCardSaleDefinitionMng>(),
        create<FeatureDefinitionMng>(),
        create<PromotionPackDefMng>(),
    };
    // Open Graph is the one optional kind: the list has 21 managers without it and 22 with it.
    if (Config::USE_OPEN_GRAPH_NOTIFICATIONS)
        managers.push_back(create<OpenGraphDefinitionMng>());
    return managers;
}

} // namespace vespry
