#pragma once

#include "base/Singleton.h"
#include "base/Xml.h"
#include "core/component/CComponent.h"
#include "core/customizer/PKCustomizerPopupDef.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CDefinitionMng;

/// Reads the document with which the game server changes a running client: overrides of rules, welcome and idle
/// popups, A/B ids and cross-promotion ids. Only the run's first document is read. Its overrides are kept, so that
/// they also reach the rules that are loaded later or loaded again.
class PKCustomizerMng : public CComponent, public Singleton<PKCustomizerMng> {
public:
    /// The builder's name for the document.
    static constexpr char DATA_FILE[] = "customizer";

    TokenList getTokenList() override;

    bool isInABTest(std::string_view id) const;
    bool hasPlayedGame(int productId) const;
    /// How many have not been handed out yet.
    int amountWelcomePopups() const;
    /// Hands out each welcome popup once, then null.
    std::shared_ptr<PKCustomizerPopupDef> getNextWelcomePopup();
    int amountIdlePopups() const;
    /// Null outside the list.
    std::shared_ptr<PKCustomizerPopupDef> getIdlePopup(int index) const;

protected:
    enum PopupList { ELEMENT_POPUPS_WELCOME, ELEMENT_POPUPS_IDLE, POPUP_LIST_COUNT };

    PKCustomizerMng();

    void extendedInit() override {}
    void extendedUpdate(int) override {}
    void extendedUnbuild() override { clear(); }

    virtual void parseData(const XmlNode& document);
    virtual PopupList getDisplayOn(std::string_view displayOn) const;
    virtual void changeRules(const XmlNode& rules);
    virtual std::string buildSku(const XmlNode& definition) const { return definition.attribute("sku"); }
    virtual void doChangeRules(CDefinitionMng&) {}
    virtual void startABTest(const std::string&) {}

private:
    friend class Singleton<PKCustomizerMng>;

    void clear();
    void parseContent(const XmlNode& content);
    void onRulesLoaded(CDefinitionMng& manager);
    void applyOverride(const XmlNode& rules, CDefinitionMng& manager);

    std::vector<std::string> mABTests;
    std::array<std::vector<std::shared_ptr<PKCustomizerPopupDef>>, POPUP_LIST_COUNT> mPopups;
    std::vector<int> mCrossPromotions;
    std::vector<XmlNode> mOverrides;
    int mNextWelcomePopup = 0;
};

} // namespace vespry
