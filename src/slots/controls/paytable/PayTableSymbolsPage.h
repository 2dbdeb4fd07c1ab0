#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class CLayoutComposer;
class MechanicDefinition;
class PayTableCard;
class PrizeDefinitionMng;

/// The pay table's page of symbols and their prizes: a column of the special ones, and two rows of the others from
/// the best down.
class PayTableSymbolsPage final : public Sprite {
public:
    /// Wild, bonus and scatter come first among the elements. A real-money machine leaves the third place empty.
    static constexpr int SPECIAL_PLACES = 3;

    PayTableSymbolsPage(std::string skin, bool realMoney, const PrizeDefinitionMng& prizes);

    void createElements(const MechanicDefinition& mechanic);
    void placeElements();
    /// Null where there is none.
    std::shared_ptr<Sprite> element(int index) const;

private:
    void addSpecialSymbols(const MechanicDefinition& mechanic);
    void addOrdinarySymbols(const char* layout, int best, int worst);
    /// `prizeId` words a prize, which is otherwise shown as a bare number.
    void addElement(CLayoutComposer& composer, int symbol, bool withPrizes, std::optional<int> infoId = {},
                    std::optional<int> prizeId = {});
    void spread(int first, int count, const Rect& area, double y);

    std::string mSkin;
    bool mRealMoney;
    const PrizeDefinitionMng& mPrizes;
    std::vector<std::shared_ptr<PayTableCard>> mElements;
};

} // namespace vespry
