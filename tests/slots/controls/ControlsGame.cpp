/*
 * Plays a running machine by simulated touches, letting frames pass until a notification or the
 * display shows that a step has finished. The larger actions build on the smaller: using a
 * power-up first rolls it, which plays forced losing spins and closes the popups they bring. A
 * step that does not lead where it should throws std::runtime_error, so a test stops there. The
 * queries read what is drawn or what the server recorded, not the controls' inner state, apart
 * from the bar buttons' enabled flag.
 */
#include "ControlsGame.h"

#include "core/display/widgets/CButtonExtended.h"
#include "core/popup/CPopupMng.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "server/accounts/Player.h"
#include "slots/controls/ButtonLine.h"
#include "slots/controls/SpinLever.h"
#include "slots/controls/powerup/PowerupButton.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/SettingsMng.h"

#include <algorithm>
#include <fmt/core.h>

namespace vespry {

namespace {

// The lever and the power-up button are left out, as each is switched by conditions of its own.
constexpr const char* BAR_BUTTONS[] = {"btn_pays", "btn_max_bet", "btn_list$coins", "btn_list$lines"};

} // namespace

ControlsGame::ControlsGame(std::string_view sku, const GameOptions& options) : MachineGame(sku, options) {
    // The reels need their first window, and the lines their first drawing.
    wait(1);
}

Value ControlsGame::waitForSpinEnd(double seconds) {
    return waitForTask(SlotsNotificationTask::SPIN_END, seconds);
}

void ControlsGame::closePopup() {
    // A popup that is still coming in takes no touch. The pay table closes at its top.
    static constexpr const char* CLOSERS[] = {"btn_close", "btn_large_skip", "btn_large", "PopupPayTable/btn_back"};
    // The order of the names is the order of preference, and null means that none of them can be
    // tapped yet.
    const auto closer = [this]() -> const char* {
        const auto found = std::ranges::find_if(CLOSERS, [this](const char* button) { return canTap(button); });
        return found == std::end(CLOSERS) ? nullptr : *found;
    };
    wait(0.5);
    if (!waitUntil([&] { return closer() != nullptr; }, 5))
        throw std::runtime_error("no popup to close");
    wait(0.5);
    // Counted before the tap, because popups may be stacked: going from 2 to 1 is success, and a
    // caller who wants them all gone has to call again.
    const int popups = CPopupMng::getPopupCnt();
    const char* button = closer();
    tap(button);
    if (!waitUntil([&] { return CPopupMng::getPopupCnt() < popups; }, 5))
        throw std::runtime_error(fmt::format("{} closed no popup", button));
    // Until it has slid away, and the dimming has gone with it.
    wait(1);
}

void ControlsGame::rollPowerup(const std::string& sku, bool byLever) {
    // The server's account and the client's profile are separate copies, so both are given the
    // same power-up. The count is set to 1, not raised by 1.
    controls().editPlayer([&](server::Player& account) {
        account.powerups[sku] = 1;
        account.nextPowerup = sku;
    });
    player().setPowerups(sku, 1);
    player().mNextPowerup = sku;
    const int spinsNeeded = rules<SettingsMng>().get()->getSpinsToPowerup();
    // The outcome is forced anew before each spin.
    for (int spin = 0; spin < spinsNeeded; ++spin) {
        // Plain losses, with no bonus game on the way.
        controls().forceSpin({});
        if (byLever)
            pullLever();
        else
            tapReels();
        waitForSpinEnd();
        send(SlotsNotificationTask::SET_MACHINE_READY);
    }
    // The tenth paid spin of a visit reminds of the timed bonus.
    wait(2);
    while (CPopupMng::getPopupCnt() > 0)
        closePopup();
    const auto settled = CResourceMng::getInstance().getTexture(findDef<PowerupDefinition>(sku)->getIconId(),
                                                                CResourceConstants::GROUP_POPUPS);
    const auto button = get<PowerupButton>("btn_powerup");
    // Being ready is not enough: the icon must also have come to rest on the texture of the
    // power-up asked for.
    if (!waitUntil(
            [&] {
                return button->getState() == PowerupButton::STATE_READY &&
                       get<Image>("btn_powerup/icon")->texture() == settled;
            },
            10))
        throw std::runtime_error(fmt::format("the button did not settle on {}", sku));
    // Until its glow has come up.
    wait(1);
}

void ControlsGame::usePowerupByTouch(const std::string& sku) {
    rollPowerup(sku);
    tap("btn_powerup");
    // Uses from earlier in the test may still be recorded, so the count alone proves nothing and
    // the sku of the last one is compared too.
    if (tasks().count(SlotsNotificationTask::POWERUP_USE) == 0 ||
        tasks().last(SlotsNotificationTask::POWERUP_USE)["sku"].toText() != sku)
        throw std::runtime_error(fmt::format("the touch used no {}", sku));
    waitForTask(SlotsNotificationTask::POWERUP_CONFIRM);
    wait(1);
}

int ControlsGame::spinsAtServer() const {
    const auto actions = controls().actions();
    return static_cast<int>(std::ranges::count(actions, "spin", &server::ActionRecord::name));
}

bool ControlsGame::leverEnabled() const {
    // Only full opacity counts, so a lever that is dimmed or still fading in is reported as
    // disabled.
    return get(LEVER)->alpha() == 1;
}

bool ControlsGame::buttonsEnabled() const {
    return std::ranges::all_of(BAR_BUTTONS, [this](const char* name) { return get<CButtonExtended>(name)->enabled(); });
}

std::vector<int> ControlsGame::litLines() const {
    std::vector<int> lit;
    // The search ends at the first number without a button, so the numbers must run on from 1:
    // with nine buttons, the missing line_10 ends it.
    for (int number = 1; const auto button = find<ButtonLine>("line_" + std::to_string(number)); ++number) {
        if (button->alpha() == 1)
            lit.push_back(number);
    }
    return lit;
}

std::string ControlsGame::drawnLines() const {
    std::string lines;
    for (const auto& image : get<Sprite>("pay_lines")->children()) {
        lines += lines.empty() ? "" : " ";
        lines += image->name();
        if (image->scaleX() != 1)
            lines += fmt::format("@{:.2f}", image->scaleX());
    }
    return lines;
}

} // namespace vespry
