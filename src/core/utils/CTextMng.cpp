#include "core/utils/CTextMng.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/builder/CResourceGroupsToken.h"
#include "core/component/CComponentName.h"
#include "core/config/VelumarConfiguration.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "texts/TextIDs.h"

#include <stdexcept>
#include <utility>

namespace vespry {
namespace {

/// One pass, so that a player whose name holds "%U" is not expanded again. An argument that was not given is empty.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t percent = text.find('%'); percent != text.npos; percent = text.find('%')) {
        filled += text.substr(0, percent);
        text.remove_prefix(percent + 1);
        const bool hasLetter = text.starts_with('U');
        text.remove_prefix(hasLetter ? 1 : 0);
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        text.remove_prefix(digits.size());

        const auto index = static_cast<std::size_t>(toInt(parseNumber(digits)));
        if (!hasLetter && digits.empty())
            filled += '%';
        else if (index < arguments.size())
            filled += arguments[index];
    }
    return filled.append(text);
}

} // namespace

std::string CTextMng::getTextWith(const Value& id, const std::vector<std::string>& arguments) const {
    return arguments.empty() ? lookUp(id) : fillPlaceholders(lookUp(id), arguments);
}

std::string CTextMng::lookUp(const Value& id) const {
    if (mTexts.empty())
        return "TEXTS NOT INITIALIZED - " + id.toText();
    if (id.isText())
        return id.toText();
    const int line = id.toInt();
    if (id != Value(line) || line == NO_TEXT)
        return "";
    if (line < 0 || line >= std::ssize(mTexts))
        throw std::out_of_range(fmt::format("There is no text {} in the language \"{}\"", line, mLang));
    return mTexts[static_cast<std::size_t>(line)];
}

std::vector<std::string> CTextMng::getTextsByTidPrefix(std::string_view prefix, bool caseSensitive) const {
    std::vector<std::string> texts;
    for (const auto& [name, id] : TextIDs::all()) {
        if (caseSensitive ? name.starts_with(prefix) : toUpper(name).starts_with(toUpper(prefix)))
            texts.push_back(getText(id));
    }
    return texts;
}

void CTextMng::setLoadingXML(XmlNode xml, const std::string& code) {
    mLoadingXML = std::move(xml);
    langListBuild();
    mLang = code;
}

void CTextMng::langListBuild() {
    if (!mLoadingXML) {
        PKDebug::traceCh(PKDebug::CHANNEL_LOADING,
                         "Error loading CTextMng. Call setLoadingXML before building this class");
        return;
    }
    for (const XmlNode* line : mLoadingXML->childrenNamed("line"))
        mLanguages.set(line->attribute("lang"),
                       {line->attribute("text"), getStringAsBoolean(line->attribute("changeFont"))});
    mLangListIsBuilt = true;
}

std::vector<std::string> CTextMng::langListGetIds() const {
    std::vector<std::string> codes;
    for (const auto& [code, language] : mLanguages)
        codes.push_back(code);
    return codes;
}

std::optional<std::string> CTextMng::langListGetLoadingStr() const {
    const Language* language = mLanguages.find(mLang);
    return language ? std::optional(language->loadingWord) : std::nullopt;
}

std::string CTextMng::langGetDefaultLang() const {
    return mLanguages.empty() ? "" : mLanguages.begin()->first;
}

void CTextMng::langSetLang(const std::optional<std::string>& code) {
    const bool isListed = code && mLanguages.contains(*code);
    if (code && !isListed && VelumarConfiguration::mDebugAsserts)
        PKDebug::log(PKDebug::CHANNEL_TOOLKIT, "TextManager.lang(): language {} is not available.", *code);
    mLang = isListed ? *code : langGetDefaultLang();
    mLangIsBuilt = false;
}

void CTextMng::langBuild(std::string_view fileText) {
    mTexts = split(fileText, "\n");
    for (std::string& text : mTexts)
        text = replaceAll(replaceAll(text, "\\n ", "\n"), "\\n", "\n");
    mLangIsBuilt = true;
}

void CTextMng::unload() {
    mLanguages.clear();
    mLangListIsBuilt = false;
    mLangIsBuilt = false;
}

std::string CTextMng::getName() const {
    return CComponentName::TEXT_MNG;
}

TokenList CTextMng::getTokenList() {
    TokenList steps;
    steps.add();
    steps.add<CResourceGroupsToken>(CResourceGroupsToken::Groups{mResourceGroup}).then([this] {
        buildCurrentLanguage();
    });
    return steps;
}

void CTextMng::build(CBuildToken& token) {
    if (token.work)
        token.work();
}

void CTextMng::buildCurrentLanguage() {
    for (const std::string& code : {mLang, langGetDefaultLang()}) {
        if (const auto file = CResourceMng::getInstance().getText(code, mResourceGroup)) {
            langBuild(*file);
            return;
        }
    }
    throw std::runtime_error(fmt::format("The group \"{}\" has no text file for \"{}\"", mResourceGroup, mLang));
}

} // namespace vespry
