#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CNotificationData;
class Image;
class LineDefinition;
class TaskSender;
class Tween;

/// The pay lines drawn over the reels: those of the bet, or the winning ones, which can be revealed from left to right
/// with a trail of sparks at each tip. It stands at the top-left corner of the reels window.
class PayLineLayer : public Sprite {
public:
    explicit PayLineLayer(TaskSender& sender);

    /// Of the line with that number, counted from 1.
    static std::string skuOf(int number);
    /// Draws a line's two images ahead of their first use.
    static void prepare(int number);

    /// Shows the lines from 1 to `count`.
    void drawLinesUpTo(int count);
    void onDrawLinesMessage(const CNotificationData& data);
    void removeLines();
    /// Leaves the lines as far as they are drawn; the next ones are drawn whole.
    void stopReveal();

    void dispose() override;

private:
    static std::shared_ptr<Image> imageOf(const std::string& sku, const std::string& name);

    void onProgressiveLineDrawing();
    void drawWinningLines();
    void drawTextureLine(const LineDefinition& line, const std::string& imageName);
    /// The end of the revealed part, in the parent's space.
    Point tipOf(const LineDefinition& line) const;

    struct WinningLine {
        std::shared_ptr<const LineDefinition> definition;
        std::string imageName;
        /// What the line's trail follows, if it has one.
        std::shared_ptr<Point> end = {};
    };

    TaskSender& mSender;
    std::vector<WinningLine> mCurrentLinesToDraw;
    double mLinePercentageToDraw = 1;
    std::shared_ptr<Tween> mLinePercentageTween;
};

} // namespace vespry
