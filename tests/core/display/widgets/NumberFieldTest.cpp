/*
 * Checks which text a number field shows for a value, a width and a moment of its count. The block
 * font gives all characters the same width, so the room can be stated in characters and the
 * expected form follows from its length. Counting tests compare the text, which lags behind, with
 * get(), which holds the target at once.
 */
#include "WidgetTest.h"
#include "core/display/widgets/CNumberField.h"
#include "engine/animation/AnimationClock.h"
#include "engine/text/FontRegistry.h"

namespace vespry {
namespace {

class NumberFieldTest : public WidgetTest {
protected:
    NumberFieldTest() { driver.engine().fonts().add(PlainArt::blockFont("Block", 20)); }

    /// Every character is ten points wide.
    std::shared_ptr<CNumberField> fieldFor(int characters, double value = 0) {
        // The 5 spare points are too few for one more character, so the text fits up to exactly
        // the given count.
        return driver.show(create<CNumberField>(characters * 10 + 5, 20, value, 1, "Block"));
    }
};

TEST_F(NumberFieldTest, ShowsTheLongestFormThatFits) {
    // "1,234,567" needs 9 characters, so room for 8 gives "1.23M" and room for 4 drops another
    // digit. "1M" is the shortest form and stays even where it is too wide. Halves round away from
    // zero: -2.5 becomes "-3".
    const struct {
        int room;
        double value;
        bool decimals;
        const char* text;
    } cases[] = {{9, 1234567, false, "1,234,567"}, {8, 1234567, false, "1.23M"},  {4, 1234567, false, "1.2M"},
                 {1, 1234567, false, "1M"},        {1, 999, false, "999"},        {9, 1234.5, false, "1,235"},
                 {9, -2.5, false, "-3"},           {9, 1234.5, true, "1,234.50"}, {4, 12.34, true, "12"}};
    for (const auto& [room, value, decimals, text] : cases) {
        const auto field = fieldFor(room);
        field->set(value, false, 0, decimals);
        EXPECT_EQ(field->text(), text) << value << " in " << room;
    }
    EXPECT_EQ(fieldFor(2, 1234.567)->text(), "1,234.57") << "the start value is never shortened";
}

TEST_F(NumberFieldTest, ShortensValueAndMaximumTogether) {
    const auto field = fieldFor(11, 1234);
    field->setMaxValue(5000);
    field->showMaxValue(true);
    EXPECT_EQ(field->text(), "1,234/5,000");
    field->setMaxValue(50000);
    // "1,234/50,000" would take 12 characters where 11 fit, so both numbers are shortened, not
    // just the longer one.
    EXPECT_EQ(field->text(), "1.2K/50.0K");
    field->setMaxValueSeparator("");
    // Without the separator the full form is 11 characters again and fits.
    EXPECT_EQ(field->text(), "1,23450,000");
}

TEST_F(NumberFieldTest, CountsWithAnEaseOutAndASecondCountStartsFromWhatIsShown) {
    const auto field = fieldFor(9, 100);
    field->set(500, true);
    driver.skip(0.5);
    // Half the time covers 0.875 of the way: 100 + 400 * 0.875 = 450.
    EXPECT_EQ(field->text(), "450");
    EXPECT_EQ(field->get(), 500);
    EXPECT_NEAR(field->getRemainingAnimTime(), 0.5, 1e-6);

    field->set(50, true, 0.2);
    driver.skip(0.1);
    // The second count runs from the 450 shown, not from the target 500: 450 - 400 * 0.875 = 100.
    EXPECT_EQ(field->text(), "100");
    field->forceAnimEnd();
    EXPECT_EQ(field->text(), "50");
    EXPECT_EQ(field->getRemainingAnimTime(), 0);
}

TEST_F(NumberFieldTest, AnImmediateValueEndsTheCount) {
    const auto field = fieldFor(9);
    field->set(500, true);
    driver.step(5);
    field->set(7);
    EXPECT_EQ(field->getRemainingAnimTime(), 0);
    driver.wait(1.5);
    EXPECT_EQ(field->text(), "7");

    field->set(20, true);
    driver.skip(0.5);
    // 7 + 13 * 0.875 = 18.375, shown as 18.
    EXPECT_EQ(field->text(), "18") << "a count after an immediate value runs as the first did";
    field->forceAnimEnd();
    EXPECT_EQ(field->text(), "20");
}

TEST_F(NumberFieldTest, ADisposedFieldCountsNoFurther) {
    const auto field = fieldFor(9);
    field->set(500, true);
    driver.step(5);
    field->dispose();
    EXPECT_FALSE(driver.engine().clock().containsTweens(*field));
    EXPECT_EQ(field->get(), 0);
}

} // namespace
} // namespace vespry
