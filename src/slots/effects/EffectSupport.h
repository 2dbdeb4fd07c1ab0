#pragma once

#include "core/display/CLayerMng.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class AnimationClock;
class Image;
class Sprite;
class TextField;

/// What all effects need: places, pictures and the player's quality flag.
namespace EffectSupport {

AnimationClock& clock();
bool highQuality();

void addToLayer(TaskSender& sender, int layer, CLayerMng::Align align, const DisplayObjectPtr& object);
void playSound(TaskSender& sender, const char* name);
/// Does nothing in low quality.
void shakeCamera(TaskSender& sender, double amount, double seconds);
/// A note on a pool, for debugging without a server.
void tracePool(TaskSender& sender, std::string_view kind, std::string description);

/// A point of the stage, in an area of the layers.
Point toArea(Point onStage, CLayerMng::Align align);
Point masterCenter();
/// Half the size of the topmost child.
Point lastChildCenter(const Sprite& container);

/// A pooled image with its pivot at its centre.
std::shared_ptr<Image> centeredImage(const std::string& id, const std::string& group);
/// A line in the face of the win texts, with its pivot at its centre. It shrinks to fit its box.
std::shared_ptr<TextField> winningText(double width, double height, std::string_view text, int size);

} // namespace EffectSupport
} // namespace vespry
