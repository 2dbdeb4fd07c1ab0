#pragma once

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "core/notification/NotifyReceiver.h"

#include <array>
#include <memory>

namespace vespry {

class Camera;
class Sprite;
class Stage;

/// The stacking order of everything on screen: eleven layers, each with nine areas that pin the master area to a
/// corner, an edge or the middle of the stage. Content comes and goes by `ADD_CHILD_IN_LAYER` and
/// `REMOVE_CHILD_IN_LAYER` ("layer", "align", "displayObject"). The layers below the HUD move with the camera.
class CLayerMng final : public Singleton<CLayerMng>, public NotifyReceiver {
public:
    enum Layer {
        LAYER_BACKGROUND,
        LAYER_MINI_GAME,
        LAYER_FOREGROUND_EFFECTS,
        LAYER_GAME,
        LAYER_EFFECTS,
        LAYER_UI,
        LAYER_HUD,
        LAYER_OVER_HUD,
        LAYER_LOADING,
        LAYER_POPUP,
        LAYER_OVER_POPUP,
    };
    enum Align { TOP_LEFT, TOP_CENTER, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };

    static constexpr int LAYER_COUNT = LAYER_OVER_POPUP + 1;
    static constexpr int ALIGN_COUNT = BOTTOM_RIGHT + 1;

    ~CLayerMng() override;

    /// Builds the layers inside `root`, which stands at the master area's top-left corner.
    void init(Sprite& root, Stage& stage);
    /// One step of the camera.
    void extendedUpdate(int dt);

    /// The size of the master area.
    double getWidth() const;
    double getHeight() const;
    double getStageWidth() const;
    double getStageHeight() const;
    /// Where that area of the lowest layer is on the stage, the camera's displacement included.
    Point getAlignmentGlobalOffset(Align align) const;

    std::string getName() const override { return "CLayerMng"; }

private:
    friend class Singleton<CLayerMng>;
    CLayerMng();

    /// Throws std::out_of_range for an unknown layer or area.
    Sprite& area(int layer, int align) const;
    void setViewOffset(Point offset);
    void focusCamera(const CNotificationData& data);
    void stopCamera();

    std::shared_ptr<Sprite> mMainContainer;
    std::array<std::array<std::shared_ptr<Sprite>, ALIGN_COUNT>, LAYER_COUNT> mAlignmentAreas;
    Point mViewOffset;
    std::unique_ptr<Camera> mCamera;
};

} // namespace vespry
