/*
 * Damages each layout in the assets folder in several seeded ways and reads the result. A damaged
 * layout may still be readable; if it is refused, the error must be an XmlError that names the
 * file.
 */
#include "base/Xml.h"
#include "core/display/layout/LayoutReader.h"
#include "platform/files/Files.h"
#include "support/Mutator.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vespry {

namespace {

const std::filesystem::path& layoutFolder() {
    static const std::filesystem::path folder = Files::programDirectory() / "../../assets/layouts";
    return folder;
}

/// Each shipped layout, by its path under the folder and without ".xml".
std::vector<std::string> shippedLayouts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layoutFolder())) {
        if (entry.path().extension() == ".xml")
            names.push_back(std::filesystem::relative(entry.path(), layoutFolder()).replace_extension().string());
    }
    // Directory order is unspecified; sorting keeps the order of the cases the same everywhere.
    std::ranges::sort(names);
    return names;
}

TEST(MutatedLayoutTest, ADamagedLayoutIsReadOrRefusedWithAnErrorThatNamesIt) {
    for (const auto& name : shippedLayouts()) {
        const std::string shipped = Files::read(layoutFolder() / (name + ".xml"));
        // An intact layout that fails ends the test here, before any damage is tried.
        ASSERT_NO_THROW(LayoutReader::read(name, shipped)) << name;
        for (const auto seed : Mutator::SEEDS) {
            Mutator mutator(seed);
            const std::string damaged = mutator.xml(shipped);
            // Puts layout, seed and change into a failure's output, enough to repeat the case.
            SCOPED_TRACE(name + " seed " + std::to_string(seed) + ": " + mutator.what());
            try {
                // Any other type of exception passes the handler below and fails the test.
                LayoutReader::read(name, damaged);
            } catch (const XmlError& error) {
                EXPECT_NE(std::string(error.what()).find(name + ".xml"), std::string::npos) << error.what();
            }
        }
    }
}

} // namespace

} // namespace vespry
