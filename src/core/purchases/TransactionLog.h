#pragma once

#include "base/Value.h"

namespace vespry {

class CTransaction;

/// The transaction for the debug log: everything but the store's receipt and signature, which are proof of payment.
Value transactionForLog(const CTransaction& transaction);

} // namespace vespry
