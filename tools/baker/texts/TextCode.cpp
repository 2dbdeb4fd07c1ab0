/*
 * Turns the text catalog into C++ constants, a text's id being its position in catalog.texts().
 * The feature headers hold declarations alone and the numbers stand only in TextIDs.cpp, so
 * renumbering leaves those headers as they were. The templates are fmt strings, in which a doubled
 * brace yields a single one.
 */
#include "baker/texts/TextCode.h"

#include "baker/texts/TextCatalog.h"

#include <fmt/core.h>

namespace vespry::baker {

namespace {

constexpr std::string_view BANNER = "// Generated from assets/texts; edit those files instead.\n";

constexpr std::string_view FEATURE_HEADER = R"({}#pragma once

namespace vespry::TextIDs {{

{}
}}
)";

constexpr std::string_view LOOK_UP_HEADER = R"({}#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vespry::TextIDs {{

struct Entry {{
    std::string_view name;
    int id;
}};

/// Every named text, by ascending id.
std::span<const Entry> all();

/// The id of the constant with this name.
std::optional<int> find(std::string_view name);

}}
)";

// The definitions must come ahead of all(), because the constexpr table reads the constants'
// values.
constexpr std::string_view VALUES = R"({}#include "texts/TextIDs.h"

namespace vespry::TextIDs {{

{}
std::span<const Entry> all() {{
    static constexpr Entry ENTRIES[] = {{
{}    }};
    return ENTRIES;
}}

std::optional<int> find(std::string_view name) {{
    for (const Entry& entry : all()) {{
        if (entry.name == name)
            return entry.id;
    }}
    return std::nullopt;
}}

}}
)";

std::string declarationsOf(const TextCatalog& catalog, const std::string& feature) {
    std::string declarations;
    for (const TextCatalog::Text& text : catalog.texts()) {
        if (text.feature == feature)
            declarations += fmt::format("extern const int {};\n", text.name);
    }
    return declarations;
}

} // namespace

void writeTextCode(const TextCatalog& catalog, const Path& folder) {
    for (const std::string& feature : catalog.features())
        writeFileIfChanged(folder / (feature + ".h"),
                           fmt::format(FEATURE_HEADER, BANNER, declarationsOf(catalog, feature)));

    std::string definitions;
    std::string entries;
    for (size_t id = 0; id < catalog.texts().size(); ++id) {
        const std::string& name = catalog.texts()[id].name;
        // An unnamed text gets no constant but still uses up its id: A, an unnamed text and B give
        // A = 0 and B = 2.
        if (name.empty())
            continue;
        // A const at namespace scope is local to its source file unless declared extern, and
        // TextIDs.cpp does not include the feature headers, so without the word other files would
        // not link.
        definitions += fmt::format("extern const int {} = {};\n", name, id);
        entries += fmt::format("        {{\"{0}\", {0}}},\n", name);
    }
    writeFileIfChanged(folder / "TextIDs.h", fmt::format(LOOK_UP_HEADER, BANNER));
    writeFileIfChanged(folder / "TextIDs.cpp", fmt::format(VALUES, BANNER, definitions, entries));
}

} // namespace vespry::baker
