#pragma once

#include "core/notification/CNotificationData.h"

#include <cstdint>
#include <memory>

namespace vespry {

class DisplayObject;
class Sprite;
class PKDef;

/// A request to the effects manager. Which properties count depends on the kind of effect, `type`.
class EffectNotificationData final : public CNotificationData {
public:
    Text type{this, "type"};
    Property<std::shared_ptr<Sprite>> container{this, "container"};
    Property<std::shared_ptr<DisplayObject>> displayObject{this, "displayObject"};
    /// A layer of `CLayerMng`; unset, the kind of effect decides.
    Property<int> layer{this, "layer"};
    /// In seconds.
    Property<double> time{this, "time"};
    Property<double> delay{this, "delay"};
    Text transition{this, "transition"};
    Property<Point> beginPosition{this, "beginPosition"};
    Property<Point> supportPosition{this, "supportPosition"};
    Property<Point> endPosition{this, "endPosition"};

    Text text{this, "text"};
    /// Shown when there is no text.
    Property<double> value{this, "value"};
    Property<double> multiplier{this, "multiplier"};
    Text fontName{this, "fontName"};
    Property<int> fontSize{this, "fontSize"};
    Property<std::uint32_t> color{this, "color"};
    Property<std::shared_ptr<const PKDef>> definition{this, "definition"};

    /// The width of a text, or the start size of particles.
    Property<double> size{this, "size"};
    Property<int> maxParticles{this, "maxParticles"};
    Text particleAsset{this, "particleAsset"};
    Text particleAssetGroup{this, "particleAssetGroup"};
};

} // namespace vespry
