/*
 * Adds the price, the listing's texts and URLs and the CRM flag to the common attributes, which
 * PKDef::fromXml reads first.
 */
#include "core/definitions/StoreProductDefinition.h"

namespace vespry {

void StoreProductDefinition::doFromXml(const DefinitionElement& element) {
    element.read("dollars", mDollars);
    element.read("title", mTitle);
    element.read("description", mDescription);
    element.read("image_url", mImageURL);
    element.read("product_url", mProductURL);
    element.readFlag("checkCRM", "1", mCheckCRM);
}

} // namespace vespry
