#pragma once

namespace vespry {

class Factories;

/// Fills in the popups of the bonus, the rewards, the notices and the account.
void wireGamePopups(Factories& factories);

} // namespace vespry
