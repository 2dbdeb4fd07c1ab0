#include "support/Driver.h"

#include "base/Strings.h"
#include "engine/text/TextField.h"
#include "platform/files/Files.h"
#include "support/SystemEvents.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>

namespace vespry {

namespace {

using Action = PointerEvent::Action;

/// Calls `visit` for the object and all shown below it, topmost first, a sprite before its children.
template <class Visit>
void forEachShown(const DisplayObjectPtr& object, const Visit& visit) {
    if (!object->visible() || object->alpha() == 0)
        return;
    visit(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get())) {
        const auto& children = sprite->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            forEachShown(*child, visit);
    }
}

/// Whether the object has the last name, and ancestors with the others in their order.
bool matches(const DisplayObject& object, std::span<const std::string> names) {
    if (object.name() != names.back())
        return false;
    std::size_t missing = names.size() - 1;
    for (const Sprite* ancestor = object.parent(); ancestor && missing > 0; ancestor = ancestor->parent()) {
        if (ancestor->name() == names[missing - 1])
            --missing;
    }
    return missing == 0;
}

std::vector<std::string> textsIn(const DisplayObjectPtr& root) {
    std::vector<std::string> texts;
    forEachShown(root, [&](const DisplayObjectPtr& object) {
        if (const auto* field = dynamic_cast<const TextField*>(object.get()))
            texts.push_back(field->text());
    });
    return texts;
}

} // namespace

Driver::Driver(const TestOptions& options) : TestRuntime(options, true), mLoop(runtime()) {
    engine().start();
}

Driver::~Driver() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test || !(testing::Test::HasFailure() || std::uncaught_exceptions() > 0))
        return;
    try {
        const auto name = replaceAll(fmt::format("failed-{}.{}", test->test_suite_name(), test->name()), "/", "-");
        fmt::print("The screen at the end: {}\n", saveScreenshot(name).string());
    } catch (const std::exception& error) {
        fmt::print("No screenshot: {}\n", error.what());
    }
}

std::vector<DisplayObjectPtr> Driver::findAll(std::string_view path) const {
    const std::vector<std::string> names = split(path, "/");
    std::vector<DisplayObjectPtr> found;
    forEachShown(sharedFrom(&stage()), [&](const DisplayObjectPtr& object) {
        if (matches(*object, names))
            found.push_back(object);
    });
    return found;
}

std::vector<DisplayObjectPtr> Driver::allShown() const {
    std::vector<DisplayObjectPtr> shown;
    forEachShown(sharedFrom(&stage()), [&](const DisplayObjectPtr& object) { shown.push_back(object); });
    return shown;
}

bool Driver::canTap(std::string_view path) const {
    const auto object = find(path);
    return object && reaches(pointOn(*object), *object);
}

DisplayObjectPtr Driver::waitFor(std::string_view path, double seconds) {
    if (!waitUntil([&] { return isShown(path); }, seconds))
        throwNotShown(path);
    return find(path);
}

void Driver::waitUntilGone(std::string_view path, double seconds) {
    if (!waitUntil([&] { return !isShown(path); }, seconds))
        throw std::runtime_error(fmt::format("\"{}\" is still shown after {} s", path, seconds));
}

std::string Driver::text(std::string_view path) const {
    const std::vector<std::string> inside = textsIn(get(path));
    if (inside.empty())
        throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
    return inside.front();
}

std::vector<std::string> Driver::texts() const {
    return textsIn(sharedFrom(&stage()));
}

bool Driver::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

void Driver::tap(Point point) {
    press(point);
    release();
}

void Driver::drag(std::string_view path, Point offset, double seconds) {
    const Point from = pointOn(*get(path));
    drag(from, {from.x + offset.x, from.y + offset.y}, seconds);
}

void Driver::drag(Point from, Point to, double seconds) {
    const double moves = std::max(1.0, std::round(std::chrono::duration<double>(seconds) / FrameLoop::FRAME_TIME));
    press(from);
    for (int move = 1; move <= moves; ++move)
        moveTo({std::lerp(from.x, to.x, move / moves), std::lerp(from.y, to.y, move / moves)});
    release();
}

void Driver::press(Point point) {
    sendMouse(Action::Down, point);
}

void Driver::moveTo(Point point) {
    sendMouse(Action::Move, point);
}

void Driver::release() {
    sendMouse(Action::Up, mMouse);
}

Point Driver::pointOn(const DisplayObject& object) const {
    const Rect area = object.boundsIn(&stage());
    const auto at = [&area](double across, double down) {
        return Point{area.x + area.width * across, area.y + area.height * down};
    };
    constexpr double MIDDLE = 0.5;
    const auto fractions = {MIDDLE, 0.3, 0.7, 0.1, 0.9};
    for (const double down : fractions) {
        for (const double across : fractions) {
            if (reaches(at(across, down), object))
                return at(across, down);
        }
    }
    return at(MIDDLE, MIDDLE);
}

void Driver::pressKey(KeyInput key) {
    for (const bool down : {true, false}) {
        key.down = down;
        SystemEvents::key(key);
    }
    step();
}

void Driver::minimize() {
    SystemEvents::minimize();
    step();
}

void Driver::restore() {
    SystemEvents::restore();
    step();
}

void Driver::closeWindow() {
    SystemEvents::close();
    step();
}

std::filesystem::path Driver::saveScreenshot(std::string_view name) {
    const std::filesystem::path file = Files::programDirectory().parent_path() / "shots" / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    screenshot().savePng(file);
    return file;
}

void Driver::runFrame() {
    mLoop.runFrame(mDrawing);
}

void Driver::sendMouse(Action action, Point point) {
    mMouse = point;
    SystemEvents::mouse(action, engine().stageToWindow(point));
    step();
}

bool Driver::reaches(Point point, const DisplayObject& object) const {
    const bool onStage =
        point.x >= 0 && point.y >= 0 && point.x < stage().stageWidth() && point.y < stage().stageHeight();
    const DisplayObject* target = onStage ? stage().hitTest(point) : nullptr;
    return target && target->isWithin(&object);
}

void Driver::throwNotShown(std::string_view path) const {
    std::set<std::string> names;
    forEachShown(sharedFrom(&stage()), [&](const DisplayObjectPtr& object) { names.insert(object->name()); });
    names.erase("");
    std::string message = fmt::format("\"{}\" is not shown. These are: {}", path, fmt::join(names, ", "));
    if (desktop().hasOpenAlert())
        message += fmt::format(". An alert is open: {}", desktop().alerts.back().message);
    throw std::runtime_error(message);
}

} // namespace vespry
