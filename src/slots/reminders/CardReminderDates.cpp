/*
 * Keeps a map from account to due date and player start as JSON text in storage; lookup and update
 * each parse it anew, so nothing is cached between calls.
 */
#include "slots/reminders/CardReminderDates.h"

#include "base/Json.h"
#include "platform/Runtime.h"

namespace vespry {
namespace {

constexpr char DUE[] = "due";
constexpr char PLAYER_SINCE[] = "playerSince";

ValueMap readDates() {
    const auto text = Runtime::current().storage().read(CardReminderDates::FILE_NAME);
    const auto dates = Json::parse(text.value_or(""));
    // Text that does not parse to a map counts as no dates, and the next `set` then replaces it.
    return dates && dates->isMap() ? dates->map() : ValueMap();
}

} // namespace

std::optional<std::int64_t> CardReminderDates::dueFor(const std::string& account, double playerSince) const {
    const ValueMap dates = readDates();
    const Value* date = dates.find(account);
    // A date stored with start 1000 yields nothing when asked with 2000, yet stays until `set`
    // overwrites it.
    if (!date || (*date)[PLAYER_SINCE] != Value(playerSince) || !(*date)[DUE].isNumber())
        return std::nullopt;
    return (*date)[DUE].toInt64();
}

void CardReminderDates::set(const std::string& account, double playerSince, std::int64_t fireDate) {
    // The write below replaces the whole text, so the other accounts' dates must be read first to
    // survive.
    ValueMap dates = readDates();
    dates[account] = ValueMap{{DUE, fireDate}, {PLAYER_SINCE, playerSince}};
    Runtime::current().storage().write(FILE_NAME, Json::write(std::move(dates)));
}

} // namespace vespry
