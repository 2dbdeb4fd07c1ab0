#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/Value.h"
#include "base/Xml.h"
#include "core/builder/IBuildable.h"
#include "core/utils/TextFormats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The source of every text that the player reads. Line n of a language's file is the text of id n; the ids are the
/// constants of `TextIDs`, declared in the generated "texts/<feature>.h".
///
///     CTextMng::getInstance().getText(TextIDs::TID_GEN_FREESPINS_POPUP_BODY, spins);
class CTextMng final : public Singleton<CTextMng>, public IBuildable, public TextFormats {
public:
    static constexpr int NO_TEXT = -1;

    /// `id` is a text id, or a text that stands for itself. Arguments are texts or numbers: "%U" takes the first and
    /// "%U1" or "%1" the second. Without arguments the text comes back as it is. An id outside the table throws.
    template <class... Arguments>
    std::string getText(const Value& id, const Arguments&... arguments) const {
        return getTextWith(id, {Value(arguments).toText()...});
    }
    /// For arguments that are only known at run time.
    std::string getTextWith(const Value& id, const std::vector<std::string>& arguments) const;

    /// `field` points to a text field or a button, or is null.
    template <class FieldPointer, class... Arguments>
    void setText(const FieldPointer& field, const Value& id, const Arguments&... arguments) const {
        if (field)
            field->setText(getText(id, arguments...));
    }

    /// The texts whose constants' names begin with the prefix, by ascending id.
    std::vector<std::string> getTextsByTidPrefix(std::string_view prefix, bool caseSensitive = true) const;

    /// Reads the list of languages and makes `code` the current one, unchecked.
    void setLoadingXML(XmlNode xml, const std::string& code);
    void langListBuild();
    bool langListIsBuilt() const { return mLangListIsBuilt; }
    std::vector<std::string> langListGetIds() const;
    /// The current language's word for "loading", known before any text file has arrived.
    std::optional<std::string> langListGetLoadingStr() const;
    /// The first listed language.
    std::string langGetDefaultLang() const;
    /// A language that is not listed gives the default one. The old texts stay until `langBuild`.
    void langSetLang(const std::optional<std::string>& code = {});
    const std::string& lang() const { return mLang; }
    /// Whether the language needs other faces than the game's own.
    bool changeFont() const { return mLanguages.get(mLang).changeFont; }

    /// Takes the contents of a language's file.
    void langBuild(std::string_view fileText);
    bool langIsBuilt() const { return mLangIsBuilt; }
    void setResourceGroup(const std::string& group) { mResourceGroup = group; }
    /// Forgets the languages. The texts stay readable.
    void unload();

    std::string getName() const override;
    bool isBuilt() const override { return mIsBuilt; }
    TokenList getTokenList() override;
    std::vector<std::string> getDependencyList() const override { return {}; }
    void build(CBuildToken& token) override;
    void completeBuild() override { mIsBuilt = true; }
    void unbuild() override { unload(); }

private:
    friend class Singleton<CTextMng>;
    CTextMng() = default;

    struct Language {
        std::string loadingWord;
        bool changeFont = false;
    };

    std::string lookUp(const Value& id) const;
    void buildCurrentLanguage();

    /// Empty until a language has been built.
    std::vector<std::string> mTexts;
    std::string mLang;
    std::string mResourceGroup = "texts";
    std::optional<XmlNode> mLoadingXML;
    OrderedMap<Language> mLanguages;
    bool mLangIsBuilt = false;
    bool mLangListIsBuilt = false;
    bool mIsBuilt = false;
};

} // namespace vespry
