#include "slots/profile/ProfileMng.h"

#include "base/Json.h"
#include "core/builder/CLoginToken.h"
#include "core/builder/CResourceToken.h"
#include "core/builder/ServerCommunicationToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/definitions/RulesLoadedToken.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/SoundNotificationData.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"
#include "slots/flow/GameConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundBox.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/SpinOutcome.h"
#include "slots/rules/GiftDefinitionMng.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/SettingsMng.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

/// The offline connector's way of saying that the answer is in the local user data.
constexpr char LOCAL_ANSWER[] = "content";

Value localFriends() {
    const XmlNode file = CResourceMng::getInstance().getXML("friends", ResourceConstants::GROUP_USERDATA);
    Value lists = Json::parse(file.text).value_or(Value());
    lists.set("confirmed", lists["friends"]);
    return lists;
}

} // namespace

ProfileMng::ProfileMng(Players predecessors) : CComponent(CComponentName::PROFILE_MNG) {
    if (!predecessors.empty()) {
        mPlayer = predecessors.front();
        mFormerPlayers.assign(predecessors.begin() + 1, predecessors.end());
    }
    on(SPIN_START, &ProfileMng::onSpinStart);
    on(SPIN_END, &ProfileMng::onSpinEnd);
    on(MINIGAME_END, &ProfileMng::onMinigameEnd);
    on(SERVER_FRIENDS_RECEIVED, &ProfileMng::onFriends);
    on(SERVER_ISFAN_RECEIVED, [this](const CNotificationData& data) { mIsFan = !data["data"].list().empty(); });
    on(SERVER_WHITELIST_RECEIVED, &ProfileMng::onWhitelist);
    on(BROWSER_INVITE_CANCELLED, &ProfileMng::onInviteCancelled);
    on(BUTTON_PRESSED,
       [this](const CNotificationData& data) { mPlayer->setButtonPressed(data["button_name"].toText()); });
    on(SOCIAL_ACCEPT_GIFT_RESPONSE, &ProfileMng::onGiftAccepted);
    on(SOCIAL_INVITE_FRIENDS_RESPONSE, &ProfileMng::onFriendsInvited);
    on(PROFILE_XP_COMPUTE, &ProfileMng::onComputeXP);
    on(PROFILE_SCRATCH_CARD_COMPLETE, &ProfileMng::onScratchCardComplete);
    on(TUTORIAL_END, [this] { mPlayer->mTutorialComplete = true; });
    on(FLOW_SELECT_SERVICE,
       [this](const CNotificationData& data) { mPlayer->setGotoService(data["service"].toText()); });
}

TokenList ProfileMng::getTokenList() {
    IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    TokenList steps;
    steps.add<CResourceToken>()
        .after(SlotsComponentName::EXTERNAL_CONNECTOR_ONLINE)
        .after(SlotsComponentName::LEVEL_DEF_MNG)
        .then([] {});
    steps.add<CLoginToken>(connector).then([this] {
        send(SERVER_PROFILE_REQUEST);
        send(SERVER_ISFAN);
    });
    // After a reload the customizer is built already, so waiting for it does not mean that the rules are there.
    steps.add<RulesLoadedToken>().then([] {});
    steps.add<ServerCommunicationToken>(connector, SERVER_PROFILE_REQUEST, "uprofile")
        .after(CComponentName::CUSTOMIZER_MNG)
        .after(SlotsComponentName::POWERUP_PACK_DEF_MNG)
        .then([this](ServerCommunicationToken& token) { createPlayer(token.getData()); });
    steps.add<ServerCommunicationToken>(connector, SERVER_ISFAN, "isfan").then([this](ServerCommunicationToken& token) {
        mIsFan = token.getData().truthy();
        mFirstLoad = true;
    });
    return steps;
}

Profile* ProfileMng::getProfileById(std::string_view id) const {
    if (id == LOGGED_ID)
        return mPlayer.get();
    return mFriends.get(id).get();
}

ProfileMng::Profiles ProfileMng::getProfiles(int type) const {
    Profiles profiles;
    if (type == Profile::TYPE_GENERIC && mPlayer)
        profiles.set(LOGGED_ID, mPlayer);
    for (const auto& [id, profile] : mFriends) {
        if (type == Profile::TYPE_GENERIC || type == profile->getProfileType())
            profiles.set(id, profile);
    }
    return profiles;
}

FriendProfile* ProfileMng::addProfile(const Value& record, int type) {
    const std::string id = record["platformId"].toText();
    if (const auto known = mFriends.get(id)) {
        known->readJson(record);
        changeProfileType(id, type);
        return nullptr;
    }
    const auto profile = create<FriendProfile>(type);
    profile->setMessageCenter(mMessageCenter);
    profile->readJson(record);
    profile->build();
    mFriends.set(id, profile);
    return profile.get();
}

void ProfileMng::changeProfileType(std::string_view id, int type) {
    const auto profile = mFriends.get(id);
    if (!profile)
        return;
    const int oldType = profile->getProfileType();
    profile->setProfileType(type);
    send(PROFILE_TYPE_CHANGED, {{"profile", profile}, {"oldType", oldType}, {"newType", type}});
}

ProfileMng::Players ProfileMng::releasePlayers() {
    Players players;
    if (const auto player = std::exchange(mPlayer, nullptr)) {
        player->removeMessageCenter();
        players.push_back(player);
    }
    players.insert(players.end(), mFormerPlayers.begin(), mFormerPlayers.end());
    mFormerPlayers.clear();
    return players;
}

void ProfileMng::extendedInit() {
    mIsFan = mFirstLoad = false;
    mNeighboursCount = mAppFriendsCount = mFriendsCount = 0;
    mLastRefresh = 0;
}

void ProfileMng::extendedBegin() {
    sendSoundStatus(CSoundBox::TYPE_SFX, mPlayer->sfx());
    sendSoundStatus(CSoundBox::TYPE_MUSIC, mPlayer->music());
    if (!(Config::BROWSER && Config::COMMUNICATION_WITH_SERVER))
        send(SERVER_FRIENDS_BAR);
}

void ProfileMng::extendedUpdate(int dt) {
    mPlayer->update(dt);
}

void ProfileMng::extendedUnbuild() {
    for (const auto& [id, profile] : getProfiles())
        profile->removeMessageCenter();
    mFriends.clear();
    mPlayer.reset();
}

void ProfileMng::createPlayer(const Value& answer) {
    // A login of an account known here, as after a Reload or a change of account and back, keeps what the device
    // alone knows of its player: the lessons done, the popups shown once, the level check still to come. An account
    // new to the device starts afresh, and so does one whose progress the server has since moved to another account,
    // or given from another, or made anew: the device knew nothing of that progress, and the player kept for the
    // account would pass its lessons by, or announce levels and machines that were passed elsewhere.
    const std::string account = answer["uid"].toText();
    const auto holdsOtherProgress = [&](const std::shared_ptr<ProfilePlayer>& player) {
        return player->getID() == account && !player->holdsProgressOf(answer);
    };
    std::erase_if(mFormerPlayers, holdsOtherProgress);
    if (mPlayer && (mPlayer->getID() != account || holdsOtherProgress(mPlayer))) {
        // It hears nothing while its account is not the one logged in: neither that account's profiles nor credits.
        mPlayer->removeMessageCenter();
        const auto player = std::exchange(mPlayer, nullptr);
        if (player->getID() != account)
            mFormerPlayers.push_back(player);
    }
    if (!mPlayer) {
        const auto known = std::ranges::find(mFormerPlayers, account, &ProfilePlayer::getID);
        if (known != mFormerPlayers.end()) {
            mPlayer = *known;
            mFormerPlayers.erase(known);
        }
    }
    const bool knownAccount = mPlayer != nullptr;
    // The session that was to post the tutorial's end may have ended first, as at a forced logout: the player played
    // it here, and the server hears of it again, books its spins, and tells the balance with them.
    const bool tutorialEndUnheard = knownAccount && mPlayer->mTutorialComplete && !answer["tutorialCompleted"].truthy();
    const auto player = knownAccount ? mPlayer : create<ProfilePlayer>();
    player->setMessageCenter(mMessageCenter);
    try {
        if (knownAccount)
            player->readLogin(answer);
        else
            player->readJson(answer);
    } catch (const std::exception& error) {
        PKDebug::log(PKDebug::CHANNEL_ERROR, "Error loading xml: {}", error.what());
    }
    mPlayer = player;
    mPlayer->build();
    if (tutorialEndUnheard)
        send(TUTORIAL_END);
}

void ProfileMng::sendSoundStatus(int type, bool enabled) {
    const auto sound = pooled<SoundNotificationData>();
    sound->type = type;
    sound->status = enabled ? SlotsSoundBox::STATUS_PLAY : SlotsSoundBox::STATUS_STOP;
    send(SOUND_STATUS, sound);
}

bool ProfileMng::isPlayingForRealMoney() const {
    const auto& machine = mPlayer->getGameDefinition();
    return machine && machine->isBetable();
}

int ProfileMng::addProfiles(const Value& records, int type) {
    for (const Value& record : records.list())
        addProfile(record, type);
    return static_cast<int>(records.list().size());
}

void ProfileMng::onSpinStart(const CNotificationData& data) {
    if (isPlayingForRealMoney())
        return;
    mPlayer->awaitLevelCheck();
    if (data["freespin"].truthy())
        return;
    mPlayer->setXP(mPlayer->getXP() + data["lines"].toNumber() * data["betAmount"].toNumber(), false);
    send(UPDATE_HUD);
}

void ProfileMng::onSpinEnd(const CNotificationData& data) {
    if (isPlayingForRealMoney())
        return;
    const auto spin = data["spin"].as<SpinOutcome>();
    mPlayer->setCoins(data["finalBalance"].toNumber(mPlayer->getCoins()));
    mPlayer->setXP(data["finalXPBalance"].toNumber(), !(spin && spin->isBonus));
}

void ProfileMng::onMinigameEnd(const CNotificationData& data) {
    const double reward = data["reward"].toNumber(0);
    mPlayer->addCoins(reward);
    if (!data["completed"].truthy()) {
        mPlayer->addXP(0);
    } else if (const auto settings = rules<SettingsMng>().get()) {
        const double bet = data["bet"].toNumber();
        mPlayer->addXP(settings->getXPToAddDependingOnCoinsWon(reward / bet, bet), false);
    }
}

void ProfileMng::onFriends(const CNotificationData& data) {
    const Value lists = data["data"] == Value(LOCAL_ANSWER) ? localFriends() : data["data"];
    mNeighboursCount = addProfiles(lists["confirmed"], Profile::TYPE_NEIGHBOUR);
    mAppFriendsCount = mNeighboursCount + addProfiles(lists["nonNeighbours"], Profile::TYPE_NON_NEIGHBOUR);
    mAppFriendsCount += addProfiles(lists["pending"], Profile::TYPE_PENDING);
    mAppFriendsCount += addProfiles(lists["inconming"], Profile::TYPE_INCOMING);
    mFriendsCount = mAppFriendsCount + addProfiles(lists["nonPlayingFriends"], Profile::TYPE_NON_PLAYER);

    send(BUILD_FRIENDS_BAR, {{"firstLoad", mFirstLoad}});
    mFirstLoad = false;
    mLastRefresh = static_cast<double>(Runtime::current().clock().wallMs());
    send(PROFILE_FRIENDS_READY);
    send(SERVER_WHITELIST, {{"sku", GameConstants::GIFT_MISTERY_GIFT_SKU}});
}

void ProfileMng::onWhitelist(const CNotificationData& data) {
    const Value& answer = data["data"];
    std::vector<std::string> friendIds;
    for (const auto& [platform, ids] : answer["ids"].map()) {
        for (const Value& id : ids.list())
            friendIds.push_back(id.toText());
        // The offline connector numbers them in a map.
        for (const auto& [index, id] : ids.map())
            friendIds.push_back(id.toText());
    }
    mPlayer->setWhitelistBySku(answer["giftSku"].toText(), std::move(friendIds));
    send(UPDATE_FRIEND_CONTAINERS);
}

void ProfileMng::onInviteCancelled(const CNotificationData& data) {
    changeProfileType(data["platformId"].toText(),
                      data["isPlayer"].truthy() ? Profile::TYPE_NON_NEIGHBOUR : Profile::TYPE_NON_PLAYER);
}

void ProfileMng::onGiftAccepted(const CNotificationData& data) {
    // The server may have told a balance that holds the gift already, or be about to tell one that it reckoned before
    // the gift: the network reads its profile instead.
    if (data["balanceTold"].truthy())
        return;
    if (rules<GiftDefinitionMng>().giveGiftTo(data["giftSku"].toText(), *mPlayer, data["subSku"].toText())) {
        send(UPDATE_HUD, {{"useAnimations", true}});
        return;
    }
    // What the game does not credit itself, as a mystery gift's coins, the server books for the next balance it
    // tells: its profile tells it now, while the inbox says the gift has come, and the HUD follows.
    send(SERVER_PROFILE_REQUEST);
}

void ProfileMng::onFriendsInvited(const CNotificationData& data) {
    for (const Value& id : data["uids"].list()) {
        if (const auto& profile = mFriends.get(id.toText()))
            profile->setInvited(true);
    }
}

void ProfileMng::onComputeXP() {
    if (!isPlayingForRealMoney())
        mPlayer->addXP(0);
}

void ProfileMng::onScratchCardComplete(const CNotificationData& data) {
    const std::string sku = data["sku"].toText();
    mPlayer->setScratchcardPending(sku, mPlayer->getScratchcardPending(sku) - 1);
}

} // namespace vespry
