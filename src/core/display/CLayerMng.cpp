/*
 * Builds the tree of layers and alignment areas, and serves notifications that add or remove
 * content, resize the view or steer the camera. The layers hang from two containers, and the
 * camera moves only the first, so the HUD and what lies above it stay still. The handlers use the
 * camera and the areas, so init must run before any of these notifications arrives.
 */
#include "core/display/CLayerMng.h"

#include "core/config/VelumarConfiguration.h"
#include "core/display/Camera.h"
#include "core/notification/CNotificationTask.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"

namespace vespry {

namespace {

// In the order of the Layer enum, because init picks the name by layer index.
constexpr std::array<const char*, CLayerMng::LAYER_COUNT> LAYER_NAMES = {
    "background", "minigame", "fg_effects", "game",  "effects",   "gui",
    "hud",        "over_hud", "loading",    "popup", "over_popup"};
constexpr int AREAS_PER_ROW = 3;

} // namespace

CLayerMng::CLayerMng() {
    using namespace CNotificationTask;
    for (const Task task : {FLOW_CHANGE_STATE, EFFECT_STOP, EFFECT_STOP_ALL})
        on(task, &CLayerMng::stopCamera);
    on(RESIZE, [this](const CNotificationData& data) {
        setViewOffset({data["offsetX"].toNumber(0), data["offsetY"].toNumber(0)});
    });
    on(ADD_CHILD_IN_LAYER, [this](const CNotificationData& data) {
        area(data["layer"].toInt(), data["align"].toInt()).addChild(data["displayObject"].as<DisplayObject>());
    });
    // Must carry the layer and alignment used for adding, as no other area is searched.
    on(REMOVE_CHILD_IN_LAYER, [this](const CNotificationData& data) {
        area(data["layer"].toInt(), data["align"].toInt()).removeChild(data["displayObject"].as<DisplayObject>());
    });
    on(CAMERA_SHAKE,
       [this](const CNotificationData& data) { mCamera->shake(data["amount"].toNumber(0), data["frames"].toInt()); });
    on(CAMERA_FOCUS, &CLayerMng::focusCamera);
}

CLayerMng::~CLayerMng() = default;

void CLayerMng::init(Sprite& root, Stage& stage) {
    mMainContainer = root.addChild(create<Sprite>());
    const auto overContainer = root.addChild(create<Sprite>());
    for (int index = 0; index < LAYER_COUNT; ++index) {
        // Layers 0 to 5 go into the camera's container, 6 (LAYER_HUD) to 10 into the one above it.
        const auto layer = (index < LAYER_HUD ? mMainContainer : overContainer)->addChild(create<Sprite>());
        layer->setName(LAYER_NAMES[index]);
        // Added from last to first, so TOP_LEFT ends up on top of the other areas in its layer.
        for (int align = BOTTOM_RIGHT; align >= TOP_LEFT; --align)
            mAlignmentAreas[index][align] = layer->addChild(create<Sprite>());
    }
    mCamera = std::make_unique<Camera>(*mMainContainer, stage, Runtime::current().random());
    // Comes last because it positions the areas and sets the camera's focus.
    setViewOffset(root.position());
}

void CLayerMng::extendedUpdate(int /*dt*/) {
    mCamera->update();
}

double CLayerMng::getWidth() const {
    return VelumarConfiguration::mMasterWidth;
}

double CLayerMng::getHeight() const {
    return VelumarConfiguration::mMasterHeight;
}

double CLayerMng::getStageWidth() const {
    return Engine::current().stage().stageWidth();
}

double CLayerMng::getStageHeight() const {
    return Engine::current().stage().stageHeight();
}

Point CLayerMng::getAlignmentGlobalOffset(Align align) const {
    return area(LAYER_BACKGROUND, align).localToGlobal({});
}

Sprite& CLayerMng::area(int layer, int align) const {
    return *mAlignmentAreas.at(layer).at(align);
}

void CLayerMng::setViewOffset(Point offset) {
    mViewOffset = offset;
    mCamera->setFocusPosition(offset);
    // Positions are relative to the master area's corner. With a stage 1200 wide, a master width
    // of 1000 and an offset of 100, the columns are -100, 0 and 100, so the right area's far edge
    // lands on 1200.
    const std::array<double, AREAS_PER_ROW> columns = {-offset.x, 0, getStageWidth() - getWidth() - offset.x};
    const std::array<double, AREAS_PER_ROW> rows = {-offset.y, 0, getStageHeight() - getHeight() - offset.y};
    for (const auto& areas : mAlignmentAreas) {
        // RIGHT is 5, which gives column 2 and row 1.
        for (int align = 0; align < ALIGN_COUNT; ++align)
            areas[align]->setPosition(columns[align % AREAS_PER_ROW], rows[align / AREAS_PER_ROW]);
    }
}

void CLayerMng::focusCamera(const CNotificationData& data) {
    if (const auto object = data["target"].as<DisplayObject>())
        mCamera->follow(object);
    else
        mCamera->follow(data.get<Point>("target"));
    // A request without a zoom returns the camera to 1.
    mCamera->zoomTo(data["zoom"].toNumber(1));
}

// The followed target and the zoom stay as they are.
void CLayerMng::stopCamera() {
    mCamera->stopShaking();
    mCamera->setFocusPosition(mViewOffset);
}

} // namespace vespry
