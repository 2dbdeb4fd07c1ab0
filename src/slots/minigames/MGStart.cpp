/*
 * Copies the payload's entries into the fields one by one, each read as the type of its field.
 */
#include "slots/minigames/MGStart.h"

#include "core/notification/CNotificationData.h"

namespace vespry {

void MGStart::read(const CNotificationData& data) {
    const auto take = [&data]<class Field>(std::string_view key, Field& field) {
        if (data.has(key))
            field = data.get<Field>(key);
    };
    take("prize", prize);
    take("bet", bet);
    take("playablestages", playableStages);
    // Mind the keys: "bonus" is the multiplier, while "bonus_amount" counts symbols.
    take("bonus", multiplier);
    take("bonus_amount", symbols);
    take("skip_amount", skipAmount);
}

} // namespace vespry
