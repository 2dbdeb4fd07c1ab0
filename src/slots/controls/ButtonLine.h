#pragma once

#include "core/display/widgets/CButtonExtended.h"
#include "engine/display/PictureWords.h"

#include <memory>
#include <string>

namespace vespry {

/// One of the numbered buttons beside the reels. It shows at full strength while its line is part of the bet, or is
/// among the winning lines being drawn. Its number is drawn into its picture, and the tutorial's ring keeps off it.
class ButtonLine : public CButtonExtended, public PictureWords {
public:
    static constexpr double FADED_ALPHA = 0.3;

    /// The spotlight lies over the face while the pointer does.
    ButtonLine(std::string lineSku, int lineNumber, TexturePtr texture, TexturePtr spotlight = nullptr);

    std::string getName() const override { return "LineButton"; }
    std::optional<Rect> wordsOnStage() const override;

protected:
    void onTouch(TouchEvent& event) override;
    void onTrigger() override;

private:
    void onDrawLines(const CNotificationData& data);
    void followBet();
    void setSelected(bool selected) { setAlpha(selected ? 1 : FADED_ALPHA); }

    std::string mLineSku;
    int mLineNumber;
    std::shared_ptr<Image> mSpotlight;
    bool mIsSpinning = false;
};

} // namespace vespry
