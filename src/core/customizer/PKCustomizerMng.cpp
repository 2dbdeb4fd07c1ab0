/*
 * Turns the server's document into popup lists, test ids, product ids and overrides of rules. The
 * build clears the old state and then parses the document; the look-ups answer from the lists. An
 * override has two ways to its manager: changeRules applies it at once if the manager is already
 * built, and the rulesLoaded signal applies the kept ones to a manager that has just read its
 * files. Both end in applyOverride.
 */
#include "core/customizer/PKCustomizerMng.h"

#include "base/Numbers.h"
#include "core/component/CComponentName.h"
#include "core/definitions/CDefinitionMng.h"
#include "core/definitions/CRulesFacade.h"
#include "core/definitions/RulesLoadedToken.h"
#include "core/utils/PKDebug.h"

#include <algorithm>

namespace vespry {

namespace {

constexpr std::string_view TYPE_POPUP = "1";
constexpr std::string_view TYPE_CUSTOM_CONTENT = "4";
constexpr std::string_view TYPE_DISPLAY_ON_INIT = "init";

CDefinitionMng* managerOf(const XmlNode& rules) {
    return CRulesFacade::getInstance().getByFile(rules.attribute("file"));
}

} // namespace

PKCustomizerMng::PKCustomizerMng() : CComponent(CComponentName::CUSTOMIZER_MNG) {
    CRulesFacade::getInstance().rulesLoaded.connect(lifetime(),
                                                    [this](CDefinitionMng& manager) { onRulesLoaded(manager); });
}

TokenList PKCustomizerMng::getTokenList() {
    TokenList steps;
    // Clearing comes first, so that a rebuild does not add to the popups and ids of the build
    // before.
    steps.add().then([this] { clear(); });
    steps.add<RulesLoadedToken>().needs(DATA_FILE).then(
        [this](CBuildToken& token) { parseData(token.file(DATA_FILE)); });
    return steps;
}

bool PKCustomizerMng::isInABTest(std::string_view id) const {
    return std::ranges::find(mABTests, id) != mABTests.end();
}

bool PKCustomizerMng::hasPlayedGame(int productId) const {
    return std::ranges::find(mCrossPromotions, productId) != mCrossPromotions.end();
}

int PKCustomizerMng::amountWelcomePopups() const {
    // With 3 welcome popups and 1 handed out, 3 - 1 = 2 are left. The cast keeps the subtraction
    // signed.
    return static_cast<int>(mPopups[ELEMENT_POPUPS_WELCOME].size()) - mNextWelcomePopup;
}

std::shared_ptr<PKCustomizerPopupDef> PKCustomizerMng::getNextWelcomePopup() {
    // Handing out moves the cursor; the popup itself stays in the list until clear().
    return amountWelcomePopups() > 0 ? mPopups[ELEMENT_POPUPS_WELCOME][mNextWelcomePopup++] : nullptr;
}

int PKCustomizerMng::amountIdlePopups() const {
    return static_cast<int>(mPopups[ELEMENT_POPUPS_IDLE].size());
}

std::shared_ptr<PKCustomizerPopupDef> PKCustomizerMng::getIdlePopup(int index) const {
    return index >= 0 && index < amountIdlePopups() ? mPopups[ELEMENT_POPUPS_IDLE][index] : nullptr;
}

void PKCustomizerMng::parseData(const XmlNode& document) {
    for (const XmlNode* content : document.childrenNamed("content"))
        parseContent(*content);
}

PKCustomizerMng::PopupList PKCustomizerMng::getDisplayOn(std::string_view displayOn) const {
    // Any text other than "init" puts the popup in the idle list.
    return displayOn == TYPE_DISPLAY_ON_INIT ? ELEMENT_POPUPS_WELCOME : ELEMENT_POPUPS_IDLE;
}

void PKCustomizerMng::changeRules(const XmlNode& rules) {
    // Kept even if it is applied right away, because the manager may load its files again and then
    // needs the override once more.
    mOverrides.push_back(rules);
    if (CDefinitionMng* manager = managerOf(rules); manager && manager->isBuilt())
        applyOverride(rules, *manager);
}

void PKCustomizerMng::clear() {
    for (auto& popups : mPopups) {
        // Popups are shared, so a caller may still hold one; destroy() empties it even then.
        for (const auto& popup : popups)
            popup->destroy();
        popups.clear();
    }
    mABTests.clear();
    mCrossPromotions.clear();
    mOverrides.clear();
    mNextWelcomePopup = 0;
}

void PKCustomizerMng::parseContent(const XmlNode& content) {
    if (content.has("exp_code")) {
        // The code "shop" with version "2" gives the id "shop_2", which is the form that
        // isInABTest compares with.
        mABTests.push_back(content.attribute("exp_code") + "_" + content.attribute("exp_version"));
        startABTest(mABTests.back());
    }

    const std::string type = content.attribute("type");
    if (type == TYPE_POPUP)
        mPopups[getDisplayOn(content.attribute("display_on"))].push_back(create<PKCustomizerPopupDef>(content));
    else if (type == TYPE_CUSTOM_CONTENT && content.has("crossPromotion"))
        mCrossPromotions.push_back(toInt(content.number("pid")));

    // Rules are read whatever the type of the content is, even if it added no popup or product id.
    for (const XmlNode* rules : content.childrenNamed("rules"))
        changeRules(*rules);
}

void PKCustomizerMng::onRulesLoaded(CDefinitionMng& manager) {
    // The overrides run in the order in which they arrived, so where two set the same attribute,
    // the later one stands.
    for (const XmlNode& rules : mOverrides) {
        if (managerOf(rules) == &manager)
            applyOverride(rules, manager);
    }
}

void PKCustomizerMng::applyOverride(const XmlNode& rules, CDefinitionMng& manager) {
    for (const XmlNode* element : rules.childrenNamed("Definition")) {
        const std::string sku = buildSku(*element);
        // The registered object is changed in place, so pointers handed out earlier show the new
        // values. An unknown sku is reported and adds no definition.
        if (const auto def = manager.getDefBySku(sku))
            def->fromXml(*element);
        else
            PKDebug::traceCh(PKDebug::CHANNEL_ERROR, "PKCustomizerMng:: Unable to find definition " + sku);
    }
    // Runs once for each override, after all of its elements, even if some skus were not found.
    doChangeRules(manager);
}

} // namespace vespry
