#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/GiftDefinition.h"

#include <string_view>

namespace vespry {

class ProfilePlayer;

/// The kinds of gift, and what accepting one credits.
class GiftDefinitionMng : public DefinitionMng<GiftDefinition> {
public:
    /// `subSku` names the pack item of a power-up gift. What is unknown credits nothing.
    void giveGiftTo(std::string_view sku, ProfilePlayer& player, std::string_view subSku = "") const;
};

} // namespace vespry
