#pragma once

#include "core/popup/CPopup.h"

/// How popups come and go. Each call sets the effect's start values and sets `tween` up for the rest.
namespace vespry::PopupEffects {

void startOpening(Tween& tween, DisplayObject& popup, CPopup::OpenEffect effect, Point home);
void startClosing(Tween& tween, DisplayObject& popup, CPopup::CloseEffect effect, Point home);

} // namespace vespry::PopupEffects
