/*
 * Holds the arithmetic and display helpers of the bonus games, which keep no state of their own.
 * `splitPrizeIntoStages` fixes the real prizes and `buildOtherPrizes` invents the rest, and both
 * treat 0 as the stopper. The progress builders lay out a sprite at its natural size and then fit
 * it to the area. The fades share one helper that starts a tween and returns it for further
 * chaining.
 */
#include "slots/minigames/MGUtils.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/display/layout/CLayoutArea.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "texts/TextIDs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vespry::MGUtils {
namespace {

constexpr int UNDEALT = -1;
constexpr double DECOY_RAISE_PER_STAGE = 25;
/// A draw above this gives a decoy that beats the real prize.
constexpr double HIGH_DECOY_THRESHOLD = 0.75;

/// A range of decoys, in multiples of the typical one.
struct DecoyBand {
    double from;
    double span;
};
constexpr DecoyBand HIGH_DECOYS{1.1, 0.5};
constexpr DecoyBand LOW_DECOYS{0.4, 0.8};

// One scale serves both axes, so the proportions stay. It is set first because the centring needs
// the scaled height.
void fitWidthAndCenter(Sprite& sprite, const CLayoutArea& area) {
    sprite.setScale(area.width / sprite.width());
    sprite.setPosition(area.x, area.y + (area.height - sprite.height()) / 2);
}

Tween& fade(DisplayObject& object, double alpha, double seconds) {
    return Engine::current().clock().tween(object, seconds < 0 ? FADE_TIME : seconds).fadeTo(alpha);
}

} // namespace

int countPrizedStages(int wanted, double basePrize) {
    // The outer `max` wins over a prize of 0. For 5 wanted stages, 3 coins give 3 and 0 coins give
    // 1.
    return std::max(1, std::min(wanted, toInt(basePrize)));
}

// For 100 coins and 4 stages there are 10 shares, and the stages get 10, 20, 30 and 40. The table
// needs at least one entry. With a prize of 0 its first entry is 0 too, so the game meets the
// stopper at once.
void splitPrizeIntoStages(std::span<int> table, int stageCount, double basePrize) {
    const int stages = countPrizedStages(std::min(stageCount, static_cast<int>(table.size())), basePrize);
    const int shares = stages * (stages + 1) / 2;
    std::ranges::fill(table, 0);

    double dealt = 0;
    for (int stage = 0; stage < stages - 1; ++stage) {
        // At least a coin, because a share that came to 0 would turn a paying stage into a
        // stopper.
        table[stage] = std::max(1, toInt(basePrize * (stage + 1) / shares));
        dealt += table[stage];
    }
    // The last stage takes what is left rather than its own share, so that rounding loses no
    // coins.
    table[stages - 1] = std::max(0, toInt(basePrize - dealt));
}

std::vector<int> buildOtherPrizes(int itemCount, int zeroCount, int stage, double base, Random& random) {
    // Open places need a mark of their own, since 0 already means a stopper.
    std::vector<int> prizes(itemCount - 1, UNDEALT);
    const int paying = itemCount - 1 - zeroCount;
    const int start = toInt(random.next() * paying);
    const int step = toInt(random.next() * paying) + 1;
    for (int zero = 0; zero < zeroCount; ++zero)
        prizes.at(start + zero * step) = 0;

    // For a base of 40 in stage 1, counted from 0, this is 40 + 50 = 90. Low decoys then run from
    // 36 to about 108 and high ones from 99 to about 144. The raise also keeps decoys well above 0
    // when the base is 0, so none passes for a stopper.
    const double typical = base + DECOY_RAISE_PER_STAGE * (stage + 1);
    for (int& prize : prizes) {
        if (prize != UNDEALT)
            continue;
        const DecoyBand band = random.next() > HIGH_DECOY_THRESHOLD ? HIGH_DECOYS : LOW_DECOYS;
        prize = toInt(typical * band.from + std::floor(random.next() * typical * band.span));
    }
    return prizes;
}

std::string machineText(std::string_view machineName, std::string_view ending) {
    const auto id = TextIDs::find(fmt::format("TID_{}{}", toUpper(machineName), ending));
    return id ? CTextMng::getInstance().getText(*id) : "";
}

Point signedScale(const CLayoutArea& area) {
    return {area.flipH ? -area.scaleX : area.scaleX, area.flipV ? -area.scaleY : area.scaleY};
}

// A flipped area extends from its position the other way: at x 100 with a width of 40 the middle
// is 80 instead of 120.
Point centerOf(const CLayoutArea& area) {
    return {area.x + (area.flipH ? -area.width : area.width) / 2.0,
            area.y + (area.flipV ? -area.height : area.height) / 2.0};
}

std::string progressIconName(int stage, bool disabled) {
    return fmt::format("icon_stage_{:02}{}", stage, disabled ? "_disabled" : "");
}

std::string progressArrowName(int stage) {
    return fmt::format("arrow_stage_{:02}_disabled", stage);
}

std::shared_ptr<Sprite> buildProgressIcons(const CLayoutArea& area, const std::string& group, bool disabled,
                                           bool arrows) {
    CResourceMng& resources = CResourceMng::getInstance();
    const auto row = create<Sprite>();
    double x = 0;
    // Puts each picture at the right edge of the one before, so the order of the calls is the
    // order in the row.
    const auto append = [&](TexturePtr texture, std::string name) {
        const auto image = row->addChild(create<Image>(std::move(texture)));
        image->setName(std::move(name));
        image->setX(x);
        x += image->width();
        return image;
    };

    for (int stage = 1; stage <= PROGRESS_ICON_COUNT; ++stage) {
        const std::string asset = progressIconName(stage, disabled);
        const auto icon = append(resources.getTexture(asset, group), asset);
        // No arrow follows the last icon. The arrows come from the popups' group, not from the
        // game's own.
        if (arrows && stage < PROGRESS_ICON_COUNT) {
            const auto arrow = append(resources.getTexture("arrow_progress_disabled", CResourceConstants::GROUP_POPUPS),
                                      progressArrowName(stage));
            arrow->setY((icon->height() - arrow->height()) / 2);
        }
    }
    // Has to wait until the row is complete, since the scale depends on its full width.
    fitWidthAndCenter(*row, area);
    return row;
}

std::shared_ptr<Sprite> buildProgressImage(const CLayoutArea& area, const std::string& group, bool, bool) {
    const auto holder = create<Sprite>();
    holder->addChild(CResourceMng::getInstance().getImage("map_intro", group, false))->setName("map_intro");
    fitWidthAndCenter(*holder, area);
    return holder;
}

Tween& animateProgressIcon(DisplayObject& object) {
    object.setScale(PROGRESS_ICON_ANIM_SCALE);
    // The scale joins the tween that fades the icon in, so both end together.
    return animateProgressArrow(object).scaleTo(1);
}

Tween& animateProgressArrow(DisplayObject& object) {
    object.setAlpha(0);
    return fadeIn(object, PROGRESS_ICON_ANIM_TIME);
}

Tween& fadeOut(DisplayObject& object, double seconds) {
    return fade(object, 0, seconds);
}

Tween& fadeIn(DisplayObject& object, double seconds) {
    return fade(object, 1, seconds);
}

Tween& translateTo(DisplayObject& object, double x0, double y0, double x1, double y1, double seconds) {
    // The object jumps to the start at once, even if the caller then delays the tween.
    object.setPosition(x0, y0);
    return Engine::current().clock().tween(object, seconds).moveTo(x1, y1);
}

} // namespace vespry::MGUtils
