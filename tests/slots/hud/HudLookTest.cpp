#include "support/game/GameDriver.h"

#include <gtest/gtest.h>
