/*
 * Plays whole parallax bonus games through a simulated machine, by taps and waits, and compares
 * pictures, texts, sounds and coins with what the bonus promised. Journey drives the game from the
 * start button through repeated picks and sums up items and route as short strings. Coverage and
 * magnificationOnScreen serve the zoom test, which measures each frame of a move for pictures
 * enlarged beyond their texels. Further tests cover stray touches, tiny prizes, leaving the
 * machine in each state and the horizontal variant.
 */
#include "slots/minigames/parallax/MGParallax.h"

#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/texture/RenderTexture.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/BonusGame.h"
#include "slots/minigames/parallax/MGParallaxItem.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr auto CORAL_COVE = "002";
constexpr auto NEON_SEVENS = "004";
constexpr auto CORAL_COVE_PICTURES = "big_blue_minigame";

// Replaces whatever level the caller set, so a test can't choose its own through the options.
GameOptions withBothMachinesOpen(GameOptions options) {
    options.level = 7;
    return options;
}

/// A machine with a parallax game. Items count from 1, as their names do.
class Journey : public BonusGame {
public:
    explicit Journey(std::string_view sku, GameOptions options = {}) : BonusGame(sku, withBothMachinesOpen(options)) {}

    std::shared_ptr<MGParallaxItem> item(int number) const {
        return get<MGParallaxItem>(fmt::format("item_{}", number));
    }
    // Taken from the picture alone, since a prize or another child could shift the middle of the
    // whole item. The result is in the coordinates that taps and mouse moves take.
    Point middleOf(int number) const { return item(number)->childByName("picture")->boundsIn(nullptr).center(); }

    // Returns only once the first stage accepts a pick, so a test may tap at once. Entries left
    // out of `start` are up to fakeBonus.
    void begin(std::initializer_list<PayloadEntry> start) {
        fakeBonus(start);
        startPlaying();
        reach(MGParallax::STATE_GAME_PICK);
    }
    /// Picks, and answers what the items then show: "$" for a number and "X" for the stopper.
    std::string pickAndSee(int number) {
        // Waiting for the pick state first lets calls follow one another, one for each stage,
        // without waits between them.
        reach(MGParallax::STATE_GAME_PICK);
        tap(middleOf(number));
        wait(2);
        std::string shown;
        // Goes through the items by number, so the position in the string is the item: "$X$" means
        // that item 2 holds the stopper. An item that shows neither adds nothing, which would
        // shorten the string.
        for (int i = 1; i <= MGParallax::STAGE_ELEMENTS_COUNT; ++i) {
            shown += isShown(fmt::format("item_{}/text_prize", i)) ? "$" : "";
            shown += isShown(fmt::format("item_{}/stopper", i)) ? "X" : "";
        }
        return shown;
    }
    /// The marks of the route that are lit, "o" for an icon and "-" for an arrow.
    std::string route() const {
        std::string lit;
        // Two stages passed read "o-o-". After all seven the string ends in "o", as no arrow is
        // lit behind the last icon.
        for (int stage = 1; stage <= MGParallax::STAGE_COUNT; ++stage) {
            lit += isShown(fmt::format("passed_icon_{}", stage)) ? "o" : "";
            lit += isShown(fmt::format("passed_arrow_{}", stage)) ? "-" : "";
        }
        return lit;
    }
};

/// Which texels of a picture show: answers for any part of it, at once, whether something there is more than faint.
class Coverage {
public:
    // Draws the texture once and reads it back, then builds a table of running sums. That costs
    // one pass over the texels, after which a question about an area of whatever size takes four
    // look-ups, cheap enough to ask for each picture in each frame.
    explicit Coverage(const TexturePtr& texture)
        : mTexelsPerPoint(texture->scale()), mWidth(texture->width()), mHeight(texture->height()) {
        // The canvas has the texture's own scale, so one texel of the picture becomes one texel of
        // the bitmap.
        const auto canvas = std::make_shared<RenderTexture>(mWidth, mHeight, mTexelsPerPoint);
        canvas->draw(*create<Image>(texture));
        const Bitmap texels = canvas->toBitmap();
        mColumns = texels.width() + 1;
        // One row and one column more than the bitmap, filled with zeros, so that the sums along
        // the top and left edges need no special case.
        mSums.assign(static_cast<std::size_t>(mColumns) * (texels.height() + 1), 0);
        // sum(x, y) counts the visible texels above row y and left of column x. The sums to the
        // left and above overlap in sum(x, y), which is therefore taken off once. Rows must be
        // filled from the top and from the left, as each entry builds on three earlier ones.
        for (int y = 0; y < texels.height(); ++y) {
            for (int x = 0; x < texels.width(); ++x)
                sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + (texels.pixel(x, y).alpha > FAINT);
        }
    }

    /// `area` in the picture's points.
    bool showsIn(const Rect& area) const {
        // Undoes the extra row: a bitmap of 4 by 3 has 5 columns and 20 sums, and 20 / 5 - 1 gives
        // 3 rows.
        const int rows = static_cast<int>(mSums.size()) / mColumns - 1;
        // Turns points into a texel edge and keeps it inside the table, so an area that reaches
        // past the picture is cut off at its border instead of reading outside mSums.
        const auto texel = [this](double points, auto rounding, int highest) {
            return std::clamp(static_cast<int>(rounding(points * mTexelsPerPoint)), 0, highest);
        };
        // The near edges round down and the far ones up, so a texel that the area only touches
        // counts as inside. With 2 texels a point, 1.3 to 1.6 points becomes the edges 2 and 4.
        const auto down = [](double value) { return std::floor(value); };
        const auto up = [](double value) { return std::ceil(value); };
        const int left = texel(area.x, down, mColumns - 1);
        const int right = texel(area.right(), up, mColumns - 1);
        const int top = texel(area.y, down, rows);
        const int bottom = texel(area.bottom(), up, rows);
        // The count inside is the whole up to the far corner, less the strips to the left and
        // above, plus the corner that both strips took away. An area without width or height gives
        // 0.
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) > 0;
    }

    double width() const { return mWidth; }
    double height() const { return mHeight; }
    double texelsPerPoint() const { return mTexelsPerPoint; }

private:
    // Texels with an alpha of up to 32 count as empty, so the soft rim of a picture doesn't make
    // it visible.
    static constexpr int FAINT = 32;

    int& sum(int x, int y) { return mSums[static_cast<std::size_t>(y) * mColumns + x]; }
    int sum(int x, int y) const { return mSums[static_cast<std::size_t>(y) * mColumns + x]; }

    double mTexelsPerPoint;
    double mWidth;
    double mHeight;
    // The row length of mSums, one more than the bitmap is wide.
    int mColumns = 0;
    std::vector<int> mSums;
};

/// The pixels a point of the sharpest art, for which the zooming pictures must hold enough texels.
constexpr double SHARPEST_DENSITY = 2;

/// Whether the picture shows anything on the screen, and if so how many screen pixels of the sharpest art a texel of it
/// spreads over.
std::optional<double> magnificationOnScreen(const Image& image, const Coverage& coverage, const Rect& screen) {
    // The image may be laid out at another size than its texture, so the matrix first stretches
    // the picture's points to that extent and only then applies the transforms of the image and
    // its parents.
    const Rect area = *image.extent({});
    const Matrix toScreen = Matrix{area.width / coverage.width(), 0, 0, area.height / coverage.height(), 0, 0}.then(
        image.transformTo(nullptr));
    // The screen is taken back into the picture's points and cut to the picture, which leaves the
    // part that can be seen. For a turned picture it is the box around that part.
    const Rect seen =
        toScreen.inverted().value_or(Matrix{}).apply(screen).intersection({0, 0, coverage.width(), coverage.height()});
    if (seen.width <= 0 || seen.height <= 0 || !coverage.showsIn(seen))
        return std::nullopt;
    // The lengths of the two transformed axes are the stretch across and down, and the larger
    // decides. A picture with 2 texels a point shown at three times its size gives 3 * 2 / 2 = 3,
    // one with 6 texels a point gives 1.
    const double pointsAPoint = std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d));
    return pointsAPoint * SHARPEST_DENSITY / coverage.texelsPerPoint();
}

// The parameter is the machine's number.
class ParallaxMachine : public testing::TestWithParam<const char*> {};

// Three games follow one another on the same machine, so whatever one leaves behind shows up in
// the next: all stages won, a stopper on the third stage, and a skip.
TEST_P(ParallaxMachine, CreditsTheGoalTheStopperAndSkipAsTheServerDoes) {
    Journey game(GetParam());
    const auto shoot = [&](std::string_view name) {
        game.saveScreenshot(fmt::format("parallax_{}_{}", GetParam(), name));
    };
    // Whole-number division drops the remainder before the multiplier is applied again, so the
    // reward is a multiple of it. With a product of 1000 and a multiplier of 3 it is 333 * 3 =
    // 999, not 1000.
    const auto fullReward = [](const Value& start) {
        const int multiplier = start["bonus"].toInt();
        return start["prize"].toInt() * start["bet"].toInt() / multiplier * multiplier;
    };
    EXPECT_TRUE(game.isShown("area_foreground_01") && game.isShown("area_foreground_02"));
    shoot("machine");

    Value start = game.winBonus({.bonusSymbols = 5, .bonusStages = 7});
    shoot("intro");
    // Read after the winning spin, so that the difference at the end is the bonus alone.
    double coins = game.player().getCoins();
    game.startPlaying();
    // Each pair is the item to pick and what the three items then show. The picked place holds a
    // "$" in each of the seven, so the game goes on to its goal.
    const std::vector<std::pair<int, std::string>> picks = {{1, "$$$"}, {1, "$X$"}, {2, "X$$"}, {3, "X$$"},
                                                            {2, "X$$"}, {1, "$X$"}, {2, "X$X"}};
    for (std::size_t stage = 0; stage < picks.size(); ++stage) {
        game.reach(MGParallax::STATE_GAME_PICK);
        // Pictures are taken of stages 1, 3, 5 and 7, after a second for the stage to settle.
        if (stage % 2 == 0) {
            game.wait(1);
            shoot(fmt::format("stage_{}", stage + 1));
        }
        EXPECT_EQ(game.pickAndSee(picks[stage].first), picks[stage].second) << "stage " << stage + 1;
        if (stage == 3)
            shoot("results");
    }
    // Seven icons with six arrows between them.
    EXPECT_EQ(game.route(), "o-o-o-o-o-o-o");
    game.reach(MGParallax::STATE_CELEBRATING);
    game.wait(3);
    EXPECT_TRUE(game.isShown("goal"));
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_SUCCESS);
    shoot("goal");
    game.waitForSummary();
    EXPECT_TRUE(game.showsText(GetParam() == std::string(CORAL_COVE) ? "You found the Pearl" : "The vault is open"));
    shoot("summary");
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), fullReward(start));
    EXPECT_EQ(game.player().getCoins(), coins + fullReward(start));
    game.expectServerAgrees();
    game.wait(2);

    // The second game starts clean, and meets the stopper on its third stage.
    start = game.winBonus({.bonusSymbols = 3, .bonusStages = 2});
    // The coins have changed since the first game, so the starting point is read again.
    coins = game.player().getCoins();
    game.startPlaying();
    game.reach(MGParallax::STATE_GAME_PICK);
    // Marks, counter and results of the first game must be gone before the second pays anything.
    EXPECT_EQ(game.route(), "");
    EXPECT_EQ(game.text("minigame_hud/text_win_value"), "0");
    EXPECT_FALSE(game.isShown("text_prize") || game.isShown("stopper") || game.isShown("goal"));
    // Two stages pay, so these two picks win and the third meets the stopper whichever item it
    // takes.
    game.pickAndSee(3);
    game.pickAndSee(3);
    EXPECT_EQ(game.pickAndSee(2), "$X$");
    // The stage with the stopper lights no mark.
    EXPECT_EQ(game.route(), "o-o-");
    shoot("stopper");
    game.waitForSummary();
    EXPECT_TRUE(game.showsText(GetParam() == std::string(CORAL_COVE) ? "The shark chased" : "The doorman sent"));
    EXPECT_EQ(game.sounds(CNotificationTask::PLAY_SFX).back(), SlotsSoundList::FX_MINIGAME_END);
    // Meeting the stopper still counts as a completed game. The two paid stages together hold the
    // full reward, so nothing is lost by it.
    EXPECT_TRUE(game.closeSummary()["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins + fullReward(start));
    game.expectServerAgrees();
    game.wait(2);

    start = game.winBonus();
    coins = game.player().getCoins();
    // Only the skipped game ends as not completed, and it pays the skip amount from the start
    // message instead of the prize.
    EXPECT_FALSE(game.skipGame()["completed"].truthy());
    EXPECT_EQ(game.player().getCoins(), coins + start["skip_amount"].toInt());
    game.expectServerAgrees();
    game.wait(2);
    // One end message for each of the three games, none sent twice.
    EXPECT_EQ(game.tasks().count(MINIGAME_END), 3);
    EXPECT_FALSE(game.isShown("minigame_hud") || game.isShown("backdrop"));
    EXPECT_TRUE(game.isShown("area_foreground_01"));
    // An ordinary spin at the end shows that the machine takes play again after the bonus games.
    game.spin({});
}

INSTANTIATE_TEST_SUITE_P(BothSkins, ParallaxMachine, testing::Values(CORAL_COVE, NEON_SEVENS));

TEST(MGParallax, PicksOnceWhereATouchThatBeganOnAPictureIsReleased) {
    Journey game(CORAL_COVE);
    game.begin({{"prize", 2800}, {"playablestages", 9}});
    // A spot above the middle picture where a touch belongs to no item.
    const Point sky = {game.middleOf(2).x, 10};

    game.moveTo(game.middleOf(1));
    EXPECT_TRUE(game.item(1)->isSelected());
    game.moveTo(sky);
    EXPECT_FALSE(game.item(1)->isSelected()) << "the mouse has left";

    // A touch that starts on a picture and ends off it picks nothing, and neither does the
    // reverse. The state must still be the pick state after both.
    game.drag(game.middleOf(1), sky);
    game.drag(sky, game.middleOf(1));
    EXPECT_EQ(game.state(), MGParallax::STATE_GAME_PICK);
    EXPECT_FALSE(game.item(1)->isSelected());

    // Both ends lie on pictures, though different ones: the place of release decides, so item 1 is
    // picked and item 3 stays untouched.
    game.drag(game.middleOf(3), game.middleOf(1));
    EXPECT_FALSE(game.item(1)->isReady());
    EXPECT_TRUE(game.item(3)->isReady());

    // Taps go on all through the results and the move.
    const std::array places = {game.middleOf(1), game.middleOf(2), game.middleOf(3)};
    // The bound of 500 taps keeps a game that never moves on from hanging the test.
    for (std::size_t i = 0; game.state() != MGParallax::STATE_GAME_MOVE_OUT && i < 500; ++i)
        game.tap(places[i % places.size()]);
    game.reach(MGParallax::STATE_GAME_PICK);
    // Nine stages are asked for but the game has seven, whose shares grow as 1 to 7 and add up to
    // 28. The first therefore pays 2800 / 28 = 100, and a second pick counted among the taps would
    // show more.
    EXPECT_EQ(game.text("minigame_hud/text_win_value"), "100");
    EXPECT_EQ(game.route(), "o-");
}

TEST(MGParallax, ZoomsTowardsThePickedItemBehindACoverThatFillsEvenASmallWindow) {
    Journey game(CORAL_COVE, {.width = 426, .height = 240});
    game.begin({{"prize", 2800}, {"playablestages", 7}});
    const Point before = game.middleOf(1);
    // Nothing is stepped between the tap and the next check, so a jump caused by the new pivot
    // would show before the zoom hides it.
    game.tap(before);
    EXPECT_NEAR(game.middleOf(1).x, before.x, 1e-6) << "moving the pivot moves nothing";

    game.reach(MGParallax::STATE_GAME_MOVE_IN);
    // Just short of the two seconds of the move, while the layers can still be measured at nearly
    // their full zoom. That is why the scales get a tolerance of 0.25.
    game.wait(1.95);
    // Indexed by layer: layer_0 grows the most and each deeper one less, which gives the
    // impression of depth.
    const std::array finalScales = {4.706, 3.647, 3.118, 2.588};
    for (std::size_t depth = 0; depth < finalScales.size(); ++depth)
        EXPECT_NEAR(game.get(fmt::format("layer_{}", depth))->scaleX(), finalScales[depth], 0.25);
    const double stageWidth = game.stage().stageWidth();
    EXPECT_NEAR(game.middleOf(1).x, stageWidth / 2, 12);

    const auto cover = game.get("stage_cover");
    EXPECT_GT(cover->alpha(), 0.9);
    // The cover must span the whole stage by the end of the move, or the change of scene behind it
    // would show at the sides.
    EXPECT_GE(cover->width(), stageWidth);
    EXPECT_NEAR(cover->boundsIn(nullptr).center().x, stageWidth / 2, 1);
}

// One run of the zoom test: the machine, the texture group its pictures come from, and the
// window's size.
struct Dive {
    const char* sku;
    const char* group;
    int width;
    int height;
};

class ZoomingPictures : public testing::TestWithParam<Dive> {};

/// Of the two seconds of a move: its start, its middle, and two as the cover thickens over it.
constexpr std::array SHOT_FRAMES = {0, 60, 100, 117};

// A picture that the move enlarges beyond its texels looks blurred; where it has left the screen, it may.
TEST_P(ZoomingPictures, HoldATexelForEveryPixelUpToTheirLargestZoom) {
    const auto [sku, group, width, height] = GetParam();
    Journey game(sku, {.width = width, .height = height});
    // Kept as a file until the bonus game first draws it, as the view dives towards it at three times the size.
    const TexturePtr landscape = CResourceMng::getInstance().getTexture("landscape_1", group);
    // Asking for the texture must not load it to the graphics card. Its size is known all the
    // same, and is counted in points.
    EXPECT_FALSE(landscape->isUploaded());
    EXPECT_EQ(landscape->width(), 150);
    EXPECT_EQ(landscape->height(), 168);
    game.begin({{"prize", 2800}, {"playablestages", 7}});
    // The viewport is in window pixels while the pictures are measured on the stage, so two
    // opposite corners are converted and the rectangle is built from them.
    const Rect viewport = game.engine().viewport();
    const Point corner = game.engine().windowToStage({viewport.x, viewport.y});
    const Point opposite = game.engine().windowToStage({viewport.x + viewport.width, viewport.y + viewport.height});
    const Rect screen = {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};

    // Each texture is read back only once, as this is the slow part. References to the entries
    // stay valid while the map grows.
    std::map<const Texture*, Coverage> coverages;
    std::map<std::string, double> largest;
    for (int stage = 0; stage < MGParallax::STAGE_COUNT; ++stage) {
        game.reach(MGParallax::STATE_GAME_PICK);
        // Takes the items 1, 2, 3 in turn, so the view dives to each side and to the middle. All
        // seven stages pay, so no pick ends the game early.
        game.tap(game.middleOf(stage % MGParallax::STAGE_ELEMENTS_COUNT + 1));
        game.reach(MGParallax::STATE_GAME_MOVE_IN);
        for (int frame = 0; game.state() == MGParallax::STATE_GAME_MOVE_IN; ++frame) {
            if (stage == 0 && std::ranges::find(SHOT_FRAMES, frame) != SHOT_FRAMES.end())
                game.saveScreenshot(fmt::format("parallax_zoom_{}_{}x{}_{}", sku, width, height, frame));
            for (const DisplayObjectPtr& shown : game.allShown()) {
                const auto image = std::dynamic_pointer_cast<Image>(shown);
                // Climbs to the layer that holds the image. Images outside the layers, such as
                // those of the counter, don't zoom and are passed over.
                const DisplayObject* layer = image ? image->parent() : nullptr;
                while (layer && !layer->name().starts_with("layer_"))
                    layer = layer->parent();
                if (!layer)
                    continue;
                // try_emplace builds the Coverage only for a texture it hasn't met; otherwise the
                // stored one is returned without drawing.
                const Coverage& coverage =
                    coverages.try_emplace(image->texture().get(), image->texture()).first->second;
                if (const auto magnified = magnificationOnScreen(*image, coverage, screen)) {
                    // The key names stage, layer and picture, so a failure tells which art is too
                    // small. An unnamed image goes by its parent's name.
                    double& most =
                        largest[fmt::format("stage {} {}/{}", stage + 1, layer->name(),
                                            image->name().empty() ? image->parent()->name() : image->name())];
                    most = std::max(most, *magnified);
                }
            }
            game.step();
        }
    }
    // About one: a stopper that fades out as the move begins grows by a hair first.
    constexpr double MAGNIFIED_AT_MOST = 1.05;
    // Without a single measured picture the loop below would pass without having checked anything.
    ASSERT_FALSE(largest.empty());
    for (const auto& [picture, magnified] : largest)
        EXPECT_LE(magnified, MAGNIFIED_AT_MOST) << picture;
}

INSTANTIATE_TEST_SUITE_P(FromFourByThreeToTwentyOneByNine, ZoomingPictures,
                         testing::Values(Dive{CORAL_COVE, CORAL_COVE_PICTURES, 1136, 640},
                                         Dive{CORAL_COVE, CORAL_COVE_PICTURES, 1024, 768},
                                         Dive{CORAL_COVE, CORAL_COVE_PICTURES, 1680, 720},
                                         Dive{NEON_SEVENS, "classic_vegas_minigame", 1136, 640},
                                         Dive{NEON_SEVENS, "classic_vegas_minigame", 1024, 768}));

// A prize of 2 can't reach seven stages, so only two of them pay, 1 each, and the third pick meets
// the stopper. The multiplier of 0 counts as 1 here: the reward is 1 + 1 = 2 and not 0.
TEST(MGParallax, SurvivesTooSmallAPrizeAndAMissingMultiplier) {
    Journey game(NEON_SEVENS);
    game.begin({{"prize", 2}, {"playablestages", 7}, {"bonus", 0}});
    for (int stage = 0; stage < 2; ++stage) {
        game.pickAndSee(1);
        EXPECT_EQ(game.text("item_1/text_prize"), "1");
    }
    EXPECT_EQ(game.pickAndSee(1), "X$$");
    game.waitForSummary();
    EXPECT_TRUE(game.showsText("The doorman sent"));
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), 2);
}

TEST(MGParallax, IsTornDownCleanlyInEveryState) {
    Journey game(CORAL_COVE);
    // The states stand in the order in which a game passes through them, and each round starts a
    // new game and plays up to its state.
    for (const int state : {MGParallax::STATE_OPENING, MGParallax::STATE_SHOW_HUD, MGParallax::STATE_GAME_MOVE_OUT,
                            MGParallax::STATE_GAME_PICK, MGParallax::STATE_GAME_RESULTS, MGParallax::STATE_GAME_MOVE_IN,
                            MGParallax::STATE_CELEBRATING, MGParallax::STATE_ENDING}) {
        SCOPED_TRACE(state);
        // One paid stage makes the second pick meet the stopper, the short way to the ending. The
        // celebration needs all seven stages won.
        game.fakeBonus({{"prize", 2800}, {"playablestages", state == MGParallax::STATE_ENDING ? 1 : 7}});
        // A weak pointer, since a shared one would itself keep the canvas alive after the machine
        // is left.
        const std::weak_ptr canvas = game.get("minigame/minigame");
        if (state != MGParallax::STATE_OPENING)
            game.tap("PopupMGOpening/btn_start");
        while (game.state() != state) {
            // Noted before the tap, so a change of state that the tap causes at once isn't missed
            // by the wait below.
            const int current = game.state();
            if (current == MGParallax::STATE_GAME_PICK)
                game.tap(game.middleOf(2));
            ASSERT_TRUE(game.waitUntil([&] { return game.state() != current; }));
        }
        // Goes a little way into the state, so that its animations are under way when the machine
        // is left.
        game.wait(0.2);
        game.expectLeftCleanly(canvas);
        // The check leaves the machine, so the next round has to enter it again.
        game.enterMachine(CORAL_COVE);
    }
}

TEST(MGHorizontalParallax, MixesThePicturesAndSlidesThemAwayWithoutZooming) {
    // The factory is exchanged before the machine is entered, so its ordinary parallax game opens
    // as the horizontal one.
    Journey game(CORAL_COVE, {.prepare = [](GameDriver&) {
                     auto& games = Factories::getInstance().minigames;
                     const ComponentFactory horizontal = games["horizontal_parallax"];
                     games["parallax"] = horizontal;
                 }});
    // Gives the number of the landscape on each item in turn: "412" means landscape_4 on item 1,
    // landscape_1 on item 2 and landscape_2 on item 3. It compares the texture objects themselves,
    // so it relies on the manager returning the same one for the same name.
    const auto pictures = [&] {
        std::string numbers;
        for (int item = 1; item <= 3; ++item) {
            for (int n = 1; n <= 4; ++n) {
                if (game.item(item)->childByName<Image>("picture")->texture() ==
                    CResourceMng::getInstance().getTexture(fmt::format("landscape_{}", n), CORAL_COVE_PICTURES))
                    numbers += std::to_string(n);
            }
        }
        return numbers;
    };
    game.begin({{"prize", 300}, {"playablestages", 2}});
    EXPECT_EQ(pictures(), "123");
    const Point firstPlace = game.middleOf(1);

    game.pickAndSee(1);
    game.reach(MGParallax::STATE_GAME_MOVE_IN);
    const double farItem = game.middleOf(3).x;
    const Rect foreground = game.get("layer_0")->bounds();
    // Five frames move the items by 50 points, 10 a frame, while layer_0 stays where it is and
    // nothing changes its scale.
    game.step(5);
    EXPECT_NEAR(game.middleOf(1).x, firstPlace.x - 50, 1e-6);
    EXPECT_NEAR(game.middleOf(3).x, farItem - 50, 1e-6);
    EXPECT_EQ(game.get("layer_2")->scaleX(), 1);
    EXPECT_EQ(game.get("layer_0")->bounds(), foreground);

    game.reach(MGParallax::STATE_GAME_PICK);
    // No picture keeps its place from one stage to the next: 123, then 412, then 243.
    EXPECT_EQ(pictures(), "412");
    game.pickAndSee(2);
    game.reach(MGParallax::STATE_GAME_PICK);
    EXPECT_EQ(pictures(), "243");
    EXPECT_NEAR(game.middleOf(1).x, firstPlace.x, 1e-6) << "every stage has the first arrangement";
    // The third pick lies past the two paid stages and ends the game. The reward is still the
    // whole 300, shared as 100 and 200.
    game.pickAndSee(3);
    EXPECT_EQ(game.closeSummary()["reward"].toInt(), 300);
}

} // namespace
} // namespace vespry
