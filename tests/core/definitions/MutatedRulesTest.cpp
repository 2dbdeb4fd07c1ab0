#include "base/Xml.h"
#include "core/config/VelumarConfiguration.h"
#include "platform/files/Files.h"
#include "support/LogCapture.h"
#include "support/Mutator.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vespry {

namespace {

std::vector<std::string> shippedRules() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Files::programDirectory() / "../../data/rules"))
        names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

/// The records of a damaged file, as the replacement of that file's.
std::string recordsOf(const XmlNode& root) {
    std::string records;
    for (const auto& child : root.children)
        records += Xml::write(child);
    return records;
}

class MutatedRulesTest : public testing::TestWithParam<std::string> {
protected:
    ~MutatedRulesTest() override { VelumarConfiguration::reset(); }

    TestRuntime mRuntime;
};

// A damaged rules file either fails to parse, with its name in the error, or its records are read with what
// they have left; either way the managers are built.
TEST_P(MutatedRulesTest, ADamagedFileIsRefusedByNameOrReadAsFarAsItGoes) {
    const std::string name = GetParam();
    const std::string shipped = Files::read(Files::programDirectory() / "../../data/rules" / (name + ".xml"));
    for (const auto seed : Mutator::SEEDS) {
        Mutator mutator(seed);
        const std::string damaged = mutator.xml(shipped);
        SCOPED_TRACE(name + " seed " + std::to_string(seed) + ": " + mutator.what());
        XmlNode root;
        try {
            root = Xml::parse(damaged, name);
        } catch (const XmlError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
            continue;
        }
        const LogCapture log;
        EXPECT_NO_THROW(LoadedRules(LoadedRules::Replacements{{name, recordsOf(root)}}));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedRules, MutatedRulesTest, testing::ValuesIn(shippedRules()),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace vespry
