#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"

#include <string>

namespace vespry {

class Tween;

/// A text field for a number. It jumps or counts to a new value, can append a maximum ("1,234/5,000"), and shortens
/// what does not fit its width ("1.23M").
class CNumberField : public TextField {
public:
    static constexpr char DEFAULT_MAX_VALUE_SEPARATOR[] = "/";

    /// `time` is the default length of a count, in seconds.
    CNumberField(double width, double height, double value, double time, std::string_view fontName = "",
                 double fontSize = BitmapFont::NATIVE_SIZE, Color color = BLACK, bool bold = false);

    /// The value last set, also while the field is still counting towards it.
    double get() const { return mTargetValue; }
    /// A time of 0 is the default length. With `decimals` the value shows with exactly two of them.
    void set(double value, bool animate = false, double time = 0, bool decimals = false);

    void setAnimTime(double seconds) { mTime = seconds; }
    double getRemainingAnimTime() const;
    void forceAnimEnd();

    void setMaxValue(double value);
    void setMaxValueSeparator(std::string_view separator);
    void showMaxValue(bool show);

    void dispose() override;

private:
    /// From the value shown to `value`.
    void countOn(Tween& tween, double value);
    /// Whether the tween is on the clock and not yet complete.
    bool isCounting() const;
    void show(double value);
    void refreshText();
    std::string fullText() const;
    std::string shortText(int decimals) const;
    bool isTooWide(std::string_view text) const;

    double mTargetValue;
    double mValue;
    double mTime;
    std::shared_ptr<Tween> mTween;
    bool mShowMax = false;
    double mMaxValue = 0;
    std::string mMaxValueSeparator = DEFAULT_MAX_VALUE_SEPARATOR;
    bool mUseDecimal = false;
};

} // namespace vespry
