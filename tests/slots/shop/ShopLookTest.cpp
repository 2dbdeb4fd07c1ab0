#include "ShopGame.h"

#include "base/Geometry.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/gpu/Bitmap.h"
#include "slots/flow/PopupTabs.h"
#include "slots/shop/FreeSticker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vespry {
namespace {

constexpr double SMALLEST_READABLE_TYPE = 8.5;
/// Outlines of neighbouring lines may touch.
constexpr double OVERLAP_TOLERANCE = 1;

struct DrawnText {
    const TextField* field;
    Rect area;
};

/// Where the field's letters are drawn, in the space of `page`.
Rect drawnText(const TextField& field, const DisplayObject& page) {
    const Rect drawn = field.textBounds();
    const Point from = page.globalToLocal(field.localToGlobal(drawn.topLeft()));
    const Point to = page.globalToLocal(field.localToGlobal(drawn.topLeft() + Point{drawn.width, drawn.height}));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void collectTexts(const DisplayObject& object, const DisplayObject& page, std::vector<DrawnText>& texts) {
    if (!object.visible() || object.alpha() == 0)
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        if (!field->text().empty())
            texts.push_back({field, drawnText(*field, page)});
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            collectTexts(*child, page, texts);
    }
}

/// Every text of the page fits its box, is large enough to read and keeps clear of the others.
void expectTidyTexts(const DisplayObject& page) {
    std::vector<DrawnText> texts;
    collectTexts(page, page, texts);
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextField& field = *texts[i].field;
        EXPECT_LE(field.textBounds().width, field.localBounds().width + 1) << field.text();
        EXPECT_GE(field.drawnFontSize(), SMALLEST_READABLE_TYPE) << field.text();
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Rect a = texts[i].area;
            const Rect b = texts[j].area;
            const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const double down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            EXPECT_FALSE(across > OVERLAP_TOLERANCE && down > OVERLAP_TOLERANCE)
                << '"' << field.text() << "\" and \"" << texts[j].field->text() << '"';
        }
    }
}

/// Every picture that a layout places keeps its shape; the pieces of a stretchable frame have no names.
void expectUnstretchedPictures(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        if (!image->name().empty()) {
            EXPECT_DOUBLE_EQ(std::abs(image->scaleX()), std::abs(image->scaleY())) << image->name();
        }
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            expectUnstretchedPictures(*child);
    }
}

/// A coin package's figures, however long in the language, stand beside its picture and not over it.
void expectFiguresBesidePictures(const Sprite& packages) {
    for (const auto& child : packages.children()) {
        const auto& package = dynamic_cast<const Sprite&>(*child);
        const auto picture = package.childByName("icon_coins");
        ASSERT_NE(picture, nullptr) << package.name();
        const Rect drawn = picture->boundsIn(package);
        for (const char* figure : {"text_value", "text_value_free"}) {
            if (const auto field = package.childByName<TextField>(figure)) {
                EXPECT_GE(drawnText(*field, package).x, drawn.right()) << field->text();
            }
        }
    }
}

/// A sticker, between its beats, lies on its own card and not over the next one's edge.
void expectStickersOnTheirCards(const Sprite& packs) {
    int stickers = 0;
    for (const auto& child : packs.children()) {
        const auto& pack = dynamic_cast<const Sprite&>(*child);
        const auto sticker = pack.childByName("sticker_free");
        if (!sticker)
            continue;
        ++stickers;
        // The sticker beats about its middle, so at rest it is its beating bounds shrunk about that middle.
        const Rect beating = sticker->boundsIn(pack);
        const double beat = sticker->scaleX();
        const Point middle = beating.center();
        const Rect rest{middle.x - beating.width / beat / 2, middle.y - beating.height / beat / 2, beating.width / beat,
                        beating.height / beat};
        // The card's own background is the first thing on it.
        const Rect card = pack.children().front()->boundsIn(pack);
        EXPECT_EQ(card.united(rest), card) << pack.name();
    }
    EXPECT_GT(stickers, 0);
}

class ShopLook : public testing::TestWithParam<const char*> {};

/// Leaves build/shots/shop_*.png for English and German.
TEST_P(ShopLook, EveryTextFitsAndKeepsClear) {
    const std::string language = GetParam();
    ShopGame game({.language = language, .coins = 1'234'567'890, .level = 12});
    game.enterLobby();
    const auto look = [&](const std::string& page, const std::string& shot) {
        expectTidyTexts(*game.get(page));
        if (language == "en" || language == "de")
            game.saveScreenshot("shop_" + shot + "_" + language);
    };

    game.openShop();
    look("PopupShopPowerups", "powerups");
    expectStickersOnTheirCards(*game.get<Sprite>("powerup_packs"));
    expectUnstretchedPictures(*game.get("PopupShopPowerups"));
    game.turnToTab(ShopTab::COINS);
    look("PopupShopCoins", "coins");
    expectFiguresBesidePictures(*game.get<Sprite>("coin_packages"));
    expectUnstretchedPictures(*game.get("PopupShopCoins"));
    expectTidyTexts(*game.get("shop_coins"));
}

/// From 4:3 to 21:9 the coin counter keeps to the stage's right edge, clear of the title.
TEST(ShopLook, TheCounterKeepsToTheHeaderOnEveryScreen) {
    std::optional<double> margin;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1136, 640}, {1344, 576}}) {
        ShopGame game({.width = width, .height = height});
        game.enterLobby();
        game.openShop();
        const Rect counter = game.get("shop_coins")->boundsIn(game.stage());
        const Rect title = game.get("area_header")->boundsIn(game.stage());
        const double gap = game.stage().stageWidth() - (counter.x + counter.width);
        EXPECT_GE(gap, 0) << width;
        EXPECT_NEAR(gap, margin.value_or(gap), 1) << width;
        margin = gap;
        EXPECT_GT(counter.x, title.x + title.width) << width;
        EXPECT_LT(counter.y, title.y + title.height) << width;
        if (width == 1024)
            game.saveScreenshot("shop_powerups_narrow");
    }
}

/// The best value's sticker sits on the card's edge, over no more of the picture than the glow above the goods.
TEST(ShopLook, TheBestValueStickerLeavesThePackagesGoodsInSight) {
    constexpr double GLOW_ABOVE_THE_GOODS = 1.0 / 8;
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.turnToTab(ShopTab::COINS);
    // Drawn above the others.
    const auto item = std::dynamic_pointer_cast<Sprite>(game.get<Sprite>("coin_packages")->children().back());
    ASSERT_TRUE(item);
    const Rect picture = item->childByName("icon_coins")->boundsIn(*item);
    for (const char* sticker : {"icon_best_value", "text_best_value"}) {
        const Rect covered = item->childByName(sticker)->boundsIn(*item).intersection(picture);
        EXPECT_LE(covered.height, picture.height * GLOW_ABOVE_THE_GOODS) << sticker;
    }
}

/// The free pack's sticker, even at the height of its beat, leaves most of the pack's picture in sight.
TEST(ShopLook, TheFreePacksStickerLeavesItsPictureInSight) {
    constexpr double SHARE_IN_SIGHT = 0.6;
    ShopGame game;
    game.enterLobby();
    game.openShop();
    const auto packs = game.get<Sprite>("powerup_packs");
    const auto free = std::ranges::find_if(packs->children(), [](const DisplayObjectPtr& pack) {
        return dynamic_cast<const Sprite&>(*pack).childByName("btn_common_free") != nullptr;
    });
    ASSERT_NE(free, packs->children().end());
    const auto& pack = dynamic_cast<Sprite&>(**free);
    const auto picture = pack.childByName("powerup_pack");
    const auto sticker = pack.childByName("sticker_free");
    ASSERT_TRUE(sticker && sticker->visible());

    // The pulse stands still between frames, and a shot draws what is there.
    sticker->setScale(FreeSticker::PULSE_SCALE);
    sticker->setVisible(false);
    const Bitmap bare = game.screenshot();
    picture->setVisible(false);
    const Bitmap background = game.screenshot();
    picture->setVisible(true);
    sticker->setVisible(true);
    const Bitmap stickered = game.screenshot();

    const double scale = static_cast<double>(bare.width()) / game.stage().stageWidth();
    const Rect area = picture->boundsIn(nullptr);
    int drawn = 0;
    int covered = 0;
    for (int y = static_cast<int>(area.y * scale); y < static_cast<int>(area.bottom() * scale); ++y) {
        for (int x = static_cast<int>(area.x * scale); x < static_cast<int>(area.right() * scale); ++x) {
            if (bare.pixel(x, y) == background.pixel(x, y))
                continue;
            ++drawn;
            covered += stickered.pixel(x, y) == bare.pixel(x, y) ? 0 : 1;
        }
    }
    ASSERT_GT(drawn, 0);
    EXPECT_LE(covered, drawn * (1 - SHARE_IN_SIGHT)) << covered << " of " << drawn << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLook, testing::Values("en", "de", "es", "fr", "it", "pt"));

} // namespace
} // namespace vespry
