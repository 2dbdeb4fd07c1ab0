#pragma once

#include "core/definitions/PKDef.h"

#include <string>

namespace vespry {

/// What coin packages and early unlocks have in common: a price and a listing in the store.
class StoreProductDefinition : public PKDef {
public:
    double getDollars() const { return mDollars; }
    const std::string& getTitle() const { return mTitle; }
    const std::string& getDescription() const { return mDescription; }
    const std::string& getImageURL() const { return mImageURL; }
    const std::string& getProductURL() const { return mProductURL; }
    bool getCheckCRM() const { return mCheckCRM; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    double mDollars = 0;
    std::string mTitle;
    std::string mDescription;
    std::string mImageURL;
    std::string mProductURL;
    bool mCheckCRM = false;
};

} // namespace vespry
