/*
 * Registers display objects by name and asks for their place on the stage. Positions are worked
 * out when asked for, so later moves of a parent count. The registry is one instance shared by all
 * tests and does not keep its elements alive.
 */
#include "core/display/ui/CUIMng.h"

#include "engine/display/Quad.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

class CUIMngTest : public testing::Test {
protected:
    std::shared_ptr<Quad> addButton(Point position) {
        auto button = panel->addChild(create<Quad>(100, 40));
        button->setName("btn_play");
        button->setPosition(position);
        return button;
    }

    Driver driver;
    std::shared_ptr<Sprite> panel = driver.show(create<Sprite>());
    CUIMng& registry = CUIMng::getInstance();
};

TEST_F(CUIMngTest, GivesThePresentStagePositionOfTheLatestElement) {
    const auto older = addButton({0, 0});
    registry.registerElement(older);
    registry.registerElement(addButton({10, 20}));
    panel->setX(50);
    EXPECT_EQ(registry.getObjectGlobalPosition("btn_play"), (Point{60, 20}));
    // The second point is a share of the element's size: 60 + 0.5 * 100 = 110 and 20 + 0.5 * 40 =
    // 40.
    EXPECT_EQ(registry.getObjectGlobalPosition("btn_play", Point{0.5, 0.5}), (Point{110, 40}));

    registry.unregisterElement(older);
    EXPECT_FALSE(registry.isElementRegistered("btn_play"));
}

TEST_F(CUIMngTest, RefusesWhatItCannotNameOrPlace) {
    // The panel has no name, and none is passed.
    EXPECT_THROW(registry.registerElement(panel), std::invalid_argument);
    EXPECT_THROW(registry.getObjectGlobalPosition("balance"), std::logic_error);

    auto button = addButton({0, 0});
    registry.registerElement(button, "balance");
    button->removeFromParent();
    // Still registered, but no longer on the stage, so it has no position.
    EXPECT_THROW(registry.getObjectGlobalPosition("balance"), std::logic_error);
    button.reset();
    EXPECT_FALSE(registry.isElementRegistered("balance"));
}

} // namespace
} // namespace vespry
