#pragma once

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/display/Stage.h"
#include "platform/gpu/Bitmap.h"
#include "support/TestRuntime.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

/// Plays any root as a player would: on the real frame loop and GPU, without a display, through the real input path.
///
///     Driver driver;
///     driver.show(create<Lobby>());
///     driver.tap("card_002/btn_play");
///     driver.waitFor("lever_spin");
///     EXPECT_EQ(driver.text("txt_coins"), "1,000");
///
/// Elements are found by name, or by a path of names with any number of levels between them. Only shown ones count
/// (they and their ancestors are visible and not transparent), and the topmost wins. Asking for one that isn't there
/// throws, listing those that are. A test that fails leaves a screenshot in build/shots/. Points are the stage's.
class Driver : public TestRuntime {
public:
    /// The engine is running, with an empty stage of one point per pixel.
    explicit Driver(const TestOptions& options = {});
    ~Driver() override;

    Engine& engine() const { return mLoop.engine(); }
    Stage& stage() const { return engine().stage(); }
    FrameLoop& loop() { return mLoop; }

    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> root) {
        return stage().addChild(std::move(root));
    }

    /// Frames aren't drawn unless this is switched on; a screenshot always is.
    void setDrawing(bool drawing) { mDrawing = drawing; }

    /// Null when no such element of that type is shown.
    template <class T = DisplayObject>
    std::shared_ptr<T> find(std::string_view path) const {
        for (const DisplayObjectPtr& object : findAll(path)) {
            if (auto typed = std::dynamic_pointer_cast<T>(object))
                return typed;
        }
        return nullptr;
    }

    template <class T = DisplayObject>
    std::shared_ptr<T> get(std::string_view path) const {
        if (auto object = find<T>(path))
            return object;
        throwNotShown(path);
    }

    /// Topmost first.
    std::vector<DisplayObjectPtr> findAll(std::string_view path) const;
    /// Every element that is shown, named or not, topmost first.
    std::vector<DisplayObjectPtr> allShown() const;
    bool isShown(std::string_view path) const { return find(path) != nullptr; }
    /// Whether it is shown, and a touch on it would reach it rather than something above.
    bool canTap(std::string_view path) const;
    /// Runs frames until the element is shown. Throws when time runs out.
    DisplayObjectPtr waitFor(std::string_view path, double seconds = DEFAULT_TIMEOUT_SECONDS);
    void waitUntilGone(std::string_view path, double seconds = DEFAULT_TIMEOUT_SECONDS);

    /// The text of a text field, or of the topmost one inside the element.
    std::string text(std::string_view path) const;
    /// Every text that is shown, topmost first.
    std::vector<std::string> texts() const;
    bool showsText(std::string_view part) const;

    /// Presses for one frame and releases in the next. An element that is covered is tapped all the same, and whatever
    /// covers it gets the touch.
    void tap(std::string_view path) { tap(*get(path)); }
    void tap(const DisplayObject& object) { tap(pointOn(object)); }
    void tap(Point point);
    void drag(std::string_view path, Point offset, double seconds = DEFAULT_DRAG_SECONDS);
    void drag(Point from, Point to, double seconds = DEFAULT_DRAG_SECONDS);
    /// The parts of a gesture, a frame each. Without a press, moving is hovering.
    void press(Point point);
    void moveTo(Point point);
    void release();
    /// The element's middle, or if a touch there would miss it, another point at which one would not.
    Point pointOn(const DisplayObject& object) const;

    void pressKey(int keyCode) { pressKey(KeyInput{.keyCode = keyCode}); }
    void pressKey(KeyInput key);
    void minimize();
    void restore();
    void closeWindow();

    Bitmap screenshot() { return engine().screenshot(); }
    /// Writes build/shots/<name>.png and answers its path.
    std::filesystem::path saveScreenshot(std::string_view name);

private:
    static constexpr double DEFAULT_DRAG_SECONDS = 0.25;

    void runFrame() override;
    void sendMouse(PointerEvent::Action action, Point point);
    bool reaches(Point point, const DisplayObject& object) const;
    [[noreturn]] void throwNotShown(std::string_view path) const;

    FrameLoop mLoop;
    bool mDrawing = false;
    Point mMouse;
};

} // namespace vespry
