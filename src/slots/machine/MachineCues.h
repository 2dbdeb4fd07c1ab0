#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string_view>

namespace vespry {
class CPopup;
class Sprite;
class TaskSender;
} // namespace vespry

/// The sounds, popups and visual effects that the machine, its reels and its screen ask for. Points are on the stage.
namespace vespry::MachineCues {

void playSound(TaskSender& sender, std::string_view name, std::string_view group);
/// With `force` a track that is already playing starts again.
void playMusic(TaskSender& sender, std::string_view name, std::string_view group, bool force = false);

/// In the middle of the screen, after a delay in milliseconds.
void openPopup(TaskSender& sender, const std::shared_ptr<CPopup>& popup, int delay = 0);

void shakeCamera(TaskSender& sender);
void raiseDust(TaskSender& sender, const std::shared_ptr<Sprite>& reel, Point place);
void showAnchor(TaskSender& sender, Point centre);
void showTwister(TaskSender& sender, Point from, Point to);
/// Rays and sparks on a winning symbol.
void celebrate(TaskSender& sender, const std::shared_ptr<Sprite>& cell);
/// Flames that burn until the power-up ends; `place` is in the container.
void lightFire(TaskSender& sender, const std::shared_ptr<Sprite>& container, Point place);
void announceEasterEgg(TaskSender& sender, const std::shared_ptr<Sprite>& canvas);

} // namespace vespry::MachineCues
