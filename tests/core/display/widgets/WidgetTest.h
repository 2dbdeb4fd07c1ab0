#pragma once

#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "support/Driver.h"
#include "support/PlainArt.h"
#include "support/game/TaskRecorder.h"

#include <gtest/gtest.h>

namespace vespry {

/// A bare stage of one point per pixel, and a message center whose tasks are written down.
class WidgetTest : public testing::Test {
protected:
    CMessageCenter center;
    TaskRecorder tasks{center};
    Driver driver{{.width = 480, .height = 320}};
};

} // namespace vespry
