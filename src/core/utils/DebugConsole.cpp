#include "core/utils/DebugConsole.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/config/VelumarConfiguration.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

constexpr double STRIP_WIDTH_SHARE = 2.0 / 3;
constexpr double STRIP_HEIGHT = 100;
constexpr double FONT_SIZE = 7;
constexpr double LINE_HEIGHT = 9;
constexpr std::size_t KEPT_LINES = 100;
constexpr double BACKGROUND_ALPHA = 0.85;

constexpr double POPUP_MARGIN = 5;
constexpr double POPUP_TOP = 25;
constexpr double POPUP_BOTTOM = 10;
constexpr double POPUP_LINE_GAP = 4;

std::shared_ptr<Quad> createBackground(double width, double height) {
    auto background = create<Quad>(width, height, BLACK);
    background->setAlpha(BACKGROUND_ALPHA);
    return background;
}

std::shared_ptr<TextField> createText(double width, std::string_view text) {
    auto field = create<TextField>(width, LINE_HEIGHT, text, "", FONT_SIZE);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    return field;
}

std::shared_ptr<DebugConsole> findConsole() {
    return Engine::exists() ? Engine::current().stage().childByName<DebugConsole>(DebugConsole::NAME) : nullptr;
}

} // namespace

DebugConsole::DebugConsole() : mPanel(addChild(create<Sprite>())) {
    setName(NAME);
    mBackground = mPanel->addChild(createBackground(1, 1));
    mText = mPanel->addChild(createText(1, ""));
    mText->setWordWrap(false);
    mPanel->setName("debugLines");
    mPanel->setVisible(false);
    mPanel->setTouchable(false);
}

void DebugConsole::addLine(std::string line) {
    mLines.push_back(std::move(line));
    if (mLines.size() > KEPT_LINES)
        mLines.pop_front();
    if (mPanel->visible())
        showNewestLines();
}

void DebugConsole::toggle() {
    mFullScreen = false;
    mPanel->setVisible(!mPanel->visible());
    layOut();
}

void DebugConsole::toggleFullScreen() {
    if (!mPanel->visible())
        return;
    mFullScreen = !mFullScreen;
    layOut();
}

void DebugConsole::layOut() {
    const double width = stage()->stageWidth() * (mFullScreen ? 1 : STRIP_WIDTH_SHARE);
    const double height = mFullScreen ? stage()->stageHeight() : STRIP_HEIGHT;
    mPanel->setY(stage()->stageHeight() - height);
    mBackground->setSize(width, height);
    mText->setSize(width, height);
    showNewestLines();
}

void DebugConsole::showNewestLines() {
    const auto count = std::min<std::ptrdiff_t>(std::ssize(mLines), toInt(mText->height() / LINE_HEIGHT));
    mText->setText(join({mLines.end() - count, mLines.end()}, "\n"));
}

void DebugConsole::showPopup(const std::vector<std::string>& lines) {
    if (mPopup)
        return;
    const double width = stage()->stageWidth() - 2 * POPUP_MARGIN;
    mPopup = addChild(create<Sprite>());
    mPopup->setName("debugPopup");
    mPopup->setPosition(POPUP_MARGIN, POPUP_TOP);
    mPopup->addChild(createBackground(width, stage()->stageHeight() - POPUP_TOP - POPUP_BOTTOM));
    double y = 0;
    for (const std::string& line : lines) {
        const auto field = mPopup->addChild(createText(width - 2 * POPUP_MARGIN, line));
        field->setPosition(POPUP_MARGIN, y);
        y += field->textBounds().height + POPUP_LINE_GAP;
    }
    stage()->keyDown.connect(mPopupOpen, [this](const KeyInput&) { closePopup(); });
    stage()->touched.connect(mPopupOpen, [this](TouchEvent& event) {
        if (event.touch(TouchPhase::Ended))
            closePopup();
    });
}

void DebugConsole::closePopup() {
    mPopupOpen.renew();
    std::exchange(mPopup, nullptr)->removeFromParent(true);
}

void PKDebug::startDebug() {
    if (!enabled() || findConsole())
        return;
    const auto console = Engine::current().stage().addChild(create<DebugConsole>());
    lineWritten().connect(console->lifetime(), [&console = *console](std::string_view channel, std::string_view text) {
        std::string line = channel.empty() ? std::string(text) : fmt::format("[{}] {}", channel, text);
        // Standard error is the remote debugger.
        if (VelumarConfiguration::mRemoteDebugger)
            Log::write(line);
        if (VelumarConfiguration::mDebugConsole)
            console.addLine(std::move(line));
    });
    if (VelumarConfiguration::mRemoteDebugger)
        traceCh(CHANNEL_TOOLKIT, "The remote debugger works");
}

void PKDebug::toggle() {
    if (const auto console = findConsole(); console && VelumarConfiguration::mDebugConsole)
        console->toggle();
}

void PKDebug::toggleFullScreen() {
    if (const auto console = findConsole())
        console->toggleFullScreen();
}

void PKDebug::debugPopupArray(const std::vector<std::string>& lines) {
    if (const auto console = findConsole())
        console->showPopup(lines);
}

} // namespace vespry
