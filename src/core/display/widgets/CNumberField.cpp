/*
 * Formats a number to fit the field and can count up or down to a new one. set stores the goal,
 * then either shows it directly or puts the single, reused tween on the clock, whose steps go
 * through show. Whatever changes the number or the maximum ends in refreshText, which picks the
 * longest form that fits. mValue is the number on display and mTargetValue the goal.
 */
#include "core/display/widgets/CNumberField.h"

#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <cmath>

namespace vespry {

namespace {

constexpr int MOST_DECIMALS = 2;

bool continuesCharacter(char utf8Byte) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. A euro sign is E2
    // 82 AC, so only E2 counts as a character.
    return (utf8Byte & 0xC0) == 0x80;
}

} // namespace

CNumberField::CNumberField(double width, double height, double value, double time, std::string_view fontName,
                           double fontSize, Color color, bool bold)
    : TextField(width, height, PKStringUtils::numberFormat(value), fontName, fontSize, color, bold),
      mTargetValue(value),
      mValue(value),
      mTime(time),
      mTween(create<Tween>()) {
    // Set up once, it serves every count, which then makes nothing new: jackpots count up every few seconds.
    countOn(*mTween, value);
}

void CNumberField::set(double value, bool animate, double time, bool decimals) {
    mTargetValue = value;
    mUseDecimal = decimals;
    AnimationClock& clock = Engine::current().clock();
    if (!animate || !mTween) {
        // A count still under way would otherwise replace the value on its next step. mTween is
        // null only after dispose; the value then shows directly.
        clock.remove(mTween);
        show(value);
        return;
    }
    countOn(mTween->reset(this, time == 0 ? mTime : time, Easing::OUT), value);
    clock.add(*mTween);
}

void CNumberField::countOn(Tween& tween, double value) {
    // Starts from the number on display: a count to 100 that is redirected to 500 at 40 goes on
    // from 40.
    tween.run(mValue, value, [this](double counted) { show(counted); });
}

bool CNumberField::isCounting() const {
    // The tween outlives its counts, so its existence says nothing; being on the clock does.
    return mTween && Engine::current().clock().contains(*mTween);
}

double CNumberField::getRemainingAnimTime() const {
    return isCounting() ? mTween->totalTime() - mTween->currentTime() : 0;
}

void CNumberField::forceAnimEnd() {
    if (isCounting())
        mTween->finish();
}

void CNumberField::setMaxValue(double value) {
    mMaxValue = value;
    refreshText();
}

void CNumberField::setMaxValueSeparator(std::string_view separator) {
    mMaxValueSeparator = separator;
    refreshText();
}

void CNumberField::showMaxValue(bool show) {
    mShowMax = show;
    refreshText();
}

void CNumberField::dispose() {
    Engine::current().clock().remove(mTween);
    mTween = nullptr;
    mValue = mTargetValue = 0;
    TextField::dispose();
}

void CNumberField::show(double value) {
    mValue = value;
    refreshText();
}

void CNumberField::refreshText() {
    std::string shown = fullText();
    // Tries two decimals, then one, then none, and stops at the first form that fits. The form
    // without decimals is the last resort and is used even if it is too wide.
    for (int decimals = MOST_DECIMALS; decimals >= 0 && isTooWide(shown); --decimals)
        shown = shortText(decimals);
    setText(shown);
}

std::string CNumberField::fullText() const {
    const std::string value = mUseDecimal ? PKStringUtils::numberFormat(mValue, MOST_DECIMALS, true)
                                          : PKStringUtils::numberFormat(std::round(mValue));
    // The decimals apply to the value alone; the maximum is shown as a whole number.
    return mShowMax ? value + mMaxValueSeparator + PKStringUtils::numberFormat(std::round(mMaxValue)) : value;
}

std::string CNumberField::shortText(int decimals) const {
    const auto shorten = [decimals](double number) { return CTextMng::truncate(std::round(number), decimals, true); };
    return mShowMax ? shorten(mValue) + mMaxValueSeparator + shorten(mMaxValue) : shorten(mValue);
}

bool CNumberField::isTooWide(std::string_view text) const {
    // With all digits alike, a counting number does not flicker between its long and its short form.
    std::string pattern;
    for (const char byte : text) {
        if (!continuesCharacter(byte))
            pattern += byte >= '0' && byte <= '9' ? '0' : '.';
    }
    // A text exactly as wide as the field already counts as too wide.
    return measure(pattern) >= localBounds().width;
}

} // namespace vespry
