/*
 * Builds the profile manager and the rules through the real CBuilder, with a stub connector
 * supplying the replies. startLoading registers and enables the components, deliverRules hands
 * over the rules files, and runBuilder lets frames pass so that the building can proceed. logIn
 * parks the replies first and then takes these steps in that order, while tests that need a state
 * in between call them one by one.
 */
#include "ProfileFixture.h"
#include "base/Json.h"
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/customizer/PKCustomizerMng.h"
#include "core/definitions/CRulesFacade.h"
#include "slots/rules/RulesManagers.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

ProfileFixture::ProfileFixture() {
    PersistenceFacade::getInstance().registerExternalConnector(mConnector);
    PersistenceFacade::getInstance().registerProfileMng(mProfiles);
    mResources.serve("");
    loadGroups(mDriver, {});
    mConnector->logged = true;
    mProfiles->setMessageCenter(&mCenter);
}

ProfileFixture::~ProfileFixture() {
    // Config holds static settings that a test may change, such as COMMUNICATION_WITH_SERVER, and
    // they would otherwise reach the next test.
    Config::reset();
}

Value ProfileFixture::json(std::string_view text) {
    return Json::parse(text).value();
}

void ProfileFixture::parkReplies(const Value& profile, bool isFan) {
    mConnector->replies["uprofile"].push_back(profile);
    mConnector->replies["isfan"].emplace_back(isFan);
}

void ProfileFixture::startLoading() {
    mRules = createRulesManagers();
    std::vector<CComponent*> components = {mConnector.get(), mProfiles.get(), &PKCustomizerMng::getInstance()};
    for (const auto& manager : mRules) {
        CRulesFacade::getInstance().registerMng(*manager);
        components.push_back(manager.get());
    }
    for (CComponent* component : components) {
        component->init();
        CBuilder::getInstance().build(*component);
    }
    CBuilder::getInstance().setFile(PKCustomizerMng::DATA_FILE, {});
    CBuilder::getInstance().start();
}

void ProfileFixture::deliverRules() {
    for (const auto& manager : mRules) {
        for (const std::string& file : manager->getDependencyList())
            CBuilder::getInstance().setFile(file, LoadedRules::shippedFile(file));
    }
}

void ProfileFixture::runBuilder() {
    for (int frame = 0; frame < 300; ++frame)
        CBuilder::getInstance().update(16);
}

ProfilePlayer& ProfileFixture::logIn(std::string_view answer) {
    parkReplies(json(answer));
    startLoading();
    deliverRules();
    runBuilder();
    // No profile exists before the build is done, so an unfinished one throws with what is pending
    // instead of dereferencing null below.
    if (!mProfiles->isBuilt())
        throw std::runtime_error(CBuilder::getInstance().describePending());
    mTasks.clear();
    return *mProfiles->getProfileLogged();
}

} // namespace vespry
