/*
 * Builds one list of texts, in which the position is the id, feature by feature. The English file
 * of a feature decides which texts exist and in what order; the other languages are then matched
 * to it by name and may list them in any order. The fixed lines go in last, when the list is
 * complete. Whatever does not match is thrown as a BakeError that names the file to mend.
 */
#include "baker/texts/TextCatalog.h"

#include "baker/common/BakeError.h"
#include "baker/common/Words.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace vespry::baker {

namespace {

/// Id 9 is the empty text and id 10 the bare placeholder.
constexpr size_t FIRST_FIXED_ID = 9;

struct Line {
    std::string name;
    std::string wording;
};

bool isTextName(std::string_view name) {
    return name.starts_with("TID_") &&
           name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

std::vector<Line> readLines(const Path& file) {
    std::vector<Line> lines;
    std::set<std::string> names;
    for (const std::string& line : split(readFile(file), "\n")) {
        if (line.starts_with('#'))
            continue;
        const size_t equals = line.find('=');
        const std::string name(trimmed(std::string_view(line).substr(0, equals)));
        // Tested before the wording is cut out, since `equals + 1` would wrap to 0 without an
        // equals sign. The line is split at the first one, so a wording may contain others.
        if (equals == std::string::npos || !isTextName(name))
            throw BakeError(file, "expected \"TID_NAME = text\" but found \"" + line + "\"");
        if (!names.insert(name).second)
            throw BakeError(file, name + " is given twice");
        lines.push_back({name, std::string(trimmed(std::string_view(line).substr(equals + 1)))});
    }
    return lines;
}

/// The arguments that a wording takes: "%U" is argument 0, "%U2" and "%2" are argument 2.
std::set<int> argumentsOf(const std::string& wording) {
    std::set<int> arguments;
    for (size_t at = wording.find('%'); at != std::string::npos; at = wording.find('%', at + 1)) {
        // A "%" at the very end is no problem, as a string gives a null character at its size. A
        // "%" followed by neither "U" nor a digit, as in "50% off", is no argument. The result is
        // a set, so a translation may reorder or repeat its placeholders.
        const bool marked = wording[at + 1] == 'U';
        const char* digits = &wording[at + (marked ? 2 : 1)];
        if (std::isdigit(static_cast<unsigned char>(*digits)))
            arguments.insert(std::atoi(digits));
        else if (marked)
            arguments.insert(0);
    }
    return arguments;
}

} // namespace

TextCatalog::TextCatalog(Path folder) : mFolder(std::move(folder)) {
    for (const Path& feature : foldersIn(mFolder))
        readFeature(feature.filename().string());
    insertFixedLines();
}

Path TextCatalog::sourceOf(const std::string& feature, size_t language) const {
    return mFolder / feature / (std::string(LANGUAGES[language]) + ".txt");
}

std::string TextCatalog::lines(size_t language) const {
    std::string lines;
    for (const Text& text : mTexts)
        lines += text.wordings[language] + '\n';
    return lines;
}

void TextCatalog::readFeature(const std::string& feature) {
    mFeatures.push_back(feature);
    const size_t first = mTexts.size();
    const Path file = sourceOf(feature, 0);
    for (const Line& line : readLines(file)) {
        // `readLines` finds a name that is repeated within one file; this finds one that another
        // feature has already taken.
        if (const auto other = std::ranges::find(mTexts, line.name, &Text::name); other != mTexts.end())
            throw BakeError(file, line.name + " is already a text of \"" + other->feature + "\"");
        // Sets the English wording; the other languages stay empty until `addTranslations` fills
        // them.
        mTexts.push_back({line.name, feature, {line.wording}});
    }
    for (size_t language = 1; language < LANGUAGES.size(); ++language)
        addTranslations(feature, language, first);
}

void TextCatalog::addTranslations(const std::string& feature, size_t language, size_t firstOfFeature) {
    const Path file = sourceOf(feature, language);
    std::vector<Line> unused = readLines(file);
    // The texts of this feature are the end of the list, from `firstOfFeature` on, because it is
    // read right after they were added.
    for (size_t id = firstOfFeature; id < mTexts.size(); ++id) {
        Text& text = mTexts[id];
        const auto line = std::ranges::find(unused, text.name, &Line::name);
        // An empty translation counts as missing unless the English text is empty too.
        if (line == unused.end() || (line->wording.empty() && !text.wordings[0].empty()))
            throw BakeError(file, text.name + " is missing");
        if (argumentsOf(line->wording) != argumentsOf(text.wordings[0]))
            throw BakeError(file, text.name + " has other placeholders than the English text");
        text.wordings[language] = line->wording;
        unused.erase(line);
    }
    // What is left over is known to the translation but not to English, so the English file is
    // blamed.
    if (!unused.empty())
        throw BakeError(sourceOf(feature, 0), unused.front().name + " is missing");
}

void TextCatalog::insertFixedLines() {
    Text placeholder;
    placeholder.wordings.fill("%U");
    // A shorter list is filled up with empty texts, so that the two lines land on their ids: 5
    // texts become 9 and then 11. In a longer list the text that was at 9 moves to 11.
    mTexts.resize(std::max(mTexts.size(), FIRST_FIXED_ID));
    mTexts.insert(mTexts.begin() + FIRST_FIXED_ID, {Text(), placeholder});
}

} // namespace vespry::baker
