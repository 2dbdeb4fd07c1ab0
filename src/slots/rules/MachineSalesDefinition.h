/*
 * Describes an offer that names its machine by sku and finds the definition when asked. The coins,
 * credits and platform are plain values filled by doFromXml.
 */
#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/StoreProductDefinition.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/rules/MachineDefinition.h"

#include <memory>
#include <string>

namespace vespry {

/// An offer to unlock a machine early, together with some coins.
class MachineSalesDefinition : public StoreProductDefinition {
public:
    static constexpr auto& MANAGER = SlotsComponentName::MACHINE_SALES_DEF_MNG;
    static constexpr char RULES_FILE[] = "machineSalesDefinitions";

    double getCoinsGiven() const { return mCoinsGiven; }
    double getCredits() const { return mCredits; }
    const std::string& getMachineSku() const { return mMachineSku; }
    const std::string& getTargetPlatform() const { return mTargetPlatform; }

    // Looked up on each call instead of being stored, so an offer can be read before its machine
    // is registered.
    std::shared_ptr<const MachineDefinition> getMachineDef() const { return findDef<MachineDefinition>(mMachineSku); }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mCoinsGiven = 0;
    double mCredits = 0;
    std::string mMachineSku;
    // Uses the same platform codes as the machines, and suits both until the rules say otherwise.
    std::string mTargetPlatform = MachineDefinition::TARGET_PLATFORM_BOTH;
};

} // namespace vespry
