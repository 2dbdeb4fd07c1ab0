/*
 * Looks texts up by the name of their ID in a language file made up on the spot, where each text
 * is its ID's number and a placeholder.
 */
#include "slots/flow/SlotsStringUtils.h"

#include "core/utils/CTextMng.h"
#include "support/TestRuntime.h"
#include "texts/TextIDs.h"
#include "texts/common.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

TEST(SlotsStringUtils, FindsATextByNameAndPrefersThePlatformsTwin) {
    const TestRuntime runtime;
    std::string file;
    for (int id = 0; id <= TextIDs::all().back().id; ++id)
        file += fmt::format("{} %U\n", id);
    CTextMng::getInstance().langBuild(file);

    EXPECT_EQ(SlotsStringUtils::getText("TID_GEN_FREE"), fmt::format("{} %U", TextIDs::TID_GEN_FREE));
    // The number shows which ID was used, here the _MOBILE twin's, and 5 takes the place of %U.
    EXPECT_EQ(SlotsStringUtils::getText("TID_GEN_CLIENT_UPDATE_POPUP_BODY", 5),
              fmt::format("{} 5", TextIDs::TID_GEN_CLIENT_UPDATE_POPUP_BODY_MOBILE));
    EXPECT_EQ(SlotsStringUtils::getText("TID_NOWHERE"), "**TID NOT FOUND: TID_NOWHERE");
}

} // namespace
} // namespace vespry
