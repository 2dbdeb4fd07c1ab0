#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/GiftDefinition.h"

#include <string_view>

namespace vespry {

class ProfilePlayer;

/// The kinds of gift, and what accepting one credits.
class GiftDefinitionMng : public DefinitionMng<GiftDefinition> {
public:
    /// `subSku` names the pack item of a power-up gift. What is unknown credits nothing. Answers whether it credited
    /// the gift: the server books the rest, a mystery gift's coins among them, for the next balance it tells.
    bool giveGiftTo(std::string_view sku, ProfilePlayer& player, std::string_view subSku = "") const;
};

} // namespace vespry
