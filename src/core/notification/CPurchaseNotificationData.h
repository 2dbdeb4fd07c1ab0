#pragma once

#include "core/notification/CNotificationData.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CProductDetails;
class CTransaction;

/// A purchase, or a question to the store about its products and the answer.
class CPurchaseNotificationData final : public CNotificationData {
public:
    Property<std::vector<std::string>> productSkuList{this, "productSkuList"};
    Property<std::vector<std::shared_ptr<CProductDetails>>> productDetailList{this, "productDetailList"};
    Property<std::shared_ptr<CTransaction>> transaction{this, "transaction"};
};

} // namespace vespry
