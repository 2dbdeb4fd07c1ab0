#pragma once

#include "engine/display/Sprite.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Quad;
class TextField;

/// The debug log on screen: the newest lines in a strip at the bottom of the stage or over all of it, and the popup
/// that shows a server error. It lies on the stage above the game.
class DebugConsole : public Sprite {
public:
    static constexpr char NAME[] = "debugConsole";

    DebugConsole();

    void addLine(std::string line);
    void toggle();
    void toggleFullScreen();
    void showPopup(const std::vector<std::string>& lines);

private:
    void layOut();
    void showNewestLines();
    void closePopup();

    std::shared_ptr<Sprite> mPanel;
    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<TextField> mText;
    std::shared_ptr<Sprite> mPopup;
    Lifetime mPopupOpen;
    std::deque<std::string> mLines;
    bool mFullScreen = false;
};

} // namespace vespry
