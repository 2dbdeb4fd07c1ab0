/*
 * Sets up a stage, layers, resources, texts and a popup manager so that one popup or component can
 * run without the game. The constructor's order matters: configuration comes before the resource
 * manager, and loaded groups before the texts are built from them. After that, each stage frame
 * reaches update(), which passes the time to the components given to run() and then to the layers.
 * Popups, components and layers share one message center, which the task recorder listens to.
 */
#include "support/game/ScreenDriver.h"

#include "base/Numbers.h"
#include "core/builder/CBuildToken.h"
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/config/VelumarConfiguration.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/ResourceConstants.h"

#include <algorithm>
#include <stdexcept>

namespace vespry {

namespace {

constexpr Color BACKDROP = 0x4A2A8C;
constexpr int LOADING_STEP_MS = 16;

// Runs the steps in list order without asking whether their conditions hold, so whatever they need
// must already be loaded.
void buildAtOnce(IBuildable& buildable) {
    const TokenList steps = buildable.getTokenList();
    for (const auto& token : steps.tokens)
        buildable.build(*token);
    buildable.completeBuild();
}

} // namespace

ScreenDriver::ScreenDriver(const TestOptions& options, const std::string& language)
    : Driver(options), mRoot(show(create<Sprite>())) {
    using Config::MASTER_HEIGHT, Config::MASTER_WIDTH;
    // Widens or heightens the master area to the window's shape without cropping it. If the master
    // were 480 by 320, a 1136 by 640 window would give max(480, 568) by max(320, 270), so 568 by
    // 320, with the root moved 44 to the right.
    const int width = std::max(MASTER_WIDTH, MASTER_HEIGHT * options.width / options.height);
    const int height = std::max(MASTER_HEIGHT, MASTER_WIDTH * options.height / options.width);
    stage().setStageSize(width, height);
    stage().setColor(BACKDROP);
    mRoot->setPosition((width - MASTER_WIDTH) / 2, (height - MASTER_HEIGHT) / 2);
    CLayerMng::getInstance().init(*mRoot, stage());
    CLayerMng::getInstance().setMessageCenter(&mMessageCenter);

    VelumarConfiguration::mDebug = false;
    VelumarConfiguration::mResourcesQueue = Config::RESOURCES_QUEUE;
    EmbeddedAssets::buildDefaultfont();
    CTextMng::getInstance().setLoadingXML(EmbeddedAssets::xml(EmbeddedAssets::LoadingTexts), language);
    CResourceMng::getInstance().init("", "", "", Config::BASE_URL, false, false);
    CResourceMng::getInstance().setDisplayResolution(options.width, options.height);
    load({ResourceConstants::GROUP_FONT, ResourceConstants::GROUP_TEXTS, ResourceConstants::GROUP_COMMON,
          CResourceConstants::GROUP_POPUPS});
    buildAtOnce(CTextMng::getInstance());

    mPopupMng = create<CPopupMng>();
    run(mPopupMng);
    stage().enterFrame.connect(lifetime(), [this](double seconds) { update(toInt(seconds * 1000)); });
    // Drops what was sent during the setup, so a test sees only later tasks.
    mTasks.clear();
}

ScreenDriver::~ScreenDriver() {
    // While the message center is still there.
    mRoot->removeFromParent(true);
    // These settings are static and would otherwise carry over into the next test.
    Config::reset();
    VelumarConfiguration::reset();
}

void ScreenDriver::load(const std::vector<std::string>& groups) {
    CResourceMng& resources = CResourceMng::getInstance();
    for (const std::string& group : groups)
        resources.load(group);
    for (const std::string& group : groups) {
        const auto loaded = [&] {
            // update() does not drive the resource manager, so the condition has to do it on each
            // poll.
            resources.update(LOADING_STEP_MS);
            return resources.isGroupLoaded(group);
        };
        if (!waitUntil(loaded))
            throw std::runtime_error("The resource group \"" + group + "\" was never loaded");
    }
}

void ScreenDriver::open(const std::shared_ptr<CPopup>& popup, bool stack) {
    popup->setMessageCenter(&mMessageCenter);
    popup->centerOnScreen();
    popup->enqueue(*this, stack);
    if (!waitUntil([&] { return popup->getState() == CPopup::STATE_OPENED; }))
        throw std::runtime_error("The popup \"" + popup->getName() + "\" never opened");
}

void ScreenDriver::run(const std::shared_ptr<CComponent>& component) {
    component->setMessageCenter(&mMessageCenter);
    component->init();
    buildAtOnce(*component);
    component->begin();
    // Added only after begin(), so frames never update a component that is still being set up
    // here.
    mComponents.push_back(component);
}

void ScreenDriver::addToGameLayer(const DisplayObjectPtr& object) {
    send(CNotificationTask::ADD_CHILD_IN_LAYER,
         {{"layer", CLayerMng::LAYER_GAME}, {"align", CLayerMng::CENTER}, {"displayObject", object}});
}

void ScreenDriver::update(int dt) {
    // Iterates over a copy, because a component's update may lead to run(), which grows the list
    // and would invalidate the iterators.
    for (const auto& component : std::vector(mComponents)) {
        if (component->isRunning())
            component->update(dt);
    }
    CLayerMng::getInstance().extendedUpdate(dt);
}

} // namespace vespry
