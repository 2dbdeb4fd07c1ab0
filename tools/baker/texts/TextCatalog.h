#pragma once

#include "baker/common/Files.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vespry::baker {

/// Every text of the game in every language, read from `<feature>/<LANG>.txt` and checked: the languages of a feature
/// hold the same names with the same placeholders, and no name is used twice. A text's place in the list is its id.
class TextCatalog {
public:
    static constexpr std::array<std::string_view, 6> LANGUAGES{"EN", "ES", "FR", "IT", "DE", "PT"};

    struct Text {
        std::string name; ///< Empty for the two lines that have a fixed id instead of a name.
        std::string feature;
        std::array<std::string, LANGUAGES.size()> wordings;
    };

    explicit TextCatalog(Path folder);

    const std::vector<Text>& texts() const { return mTexts; }
    const std::vector<std::string>& features() const { return mFeatures; }

    Path sourceOf(const std::string& feature, size_t language) const;

    /// The file that the game reads: line n is the text of id n.
    std::string lines(size_t language) const;

private:
    void readFeature(const std::string& feature);
    void addTranslations(const std::string& feature, size_t language, size_t firstOfFeature);
    void insertFixedLines();

    Path mFolder;
    std::vector<std::string> mFeatures;
    std::vector<Text> mTexts;
};

} // namespace vespry::baker
