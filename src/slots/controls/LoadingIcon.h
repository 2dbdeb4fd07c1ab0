#pragma once

#include "core/purchases/ILoadingIcon.h"

namespace vespry {

class Sprite;

/// A clock whose hands race round while the player waits. Its pictures are in the HUD's group.
class LoadingIcon final : public ILoadingIcon {
public:
    void build() override;
    void dispose() override;
    void update(int dt) override;
    std::shared_ptr<DisplayObject> getGraphics() const override;

private:
    std::shared_ptr<DisplayObject> addPart(const char* picture);

    std::shared_ptr<Sprite> mContainer;
    std::shared_ptr<DisplayObject> mMinuteHand;
    std::shared_ptr<DisplayObject> mHourHand;
};

} // namespace vespry
