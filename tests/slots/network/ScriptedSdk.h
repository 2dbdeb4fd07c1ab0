/*
 * Plays the social SDK from public fields: a test sets an outcome, the game asks, and answer()
 * notes the call and delivers that outcome in the next frame. Dialog parameters and the open page
 * are kept for the test to inspect, and goTo lets it play the page's navigation.
 */
#pragma once

#include "core/config/Config.h"
#include "platform/Runtime.h"
#include "services/social/SocialSdk.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vespry {

/// A social SDK whose answers the test sets, and which notes what it was asked.
class ScriptedSdk final : public SocialSdk {
public:
    static SocialAnswer validLogin() { return SocialAnswer::result(ValueMap{{"uid", "S1"}, {"accessToken", "s-key"}}); }

    void init(const Lifetime& owner, const std::string&, Callback onAnswer) override {
        answer("init", owner, remembered, std::move(onAnswer));
    }
    void login(const Lifetime& owner, const std::vector<std::string>&, Callback onAnswer) override {
        answer("login", owner, form, std::move(onAnswer));
    }
    void logout(const Lifetime& owner, const std::string&, Callback onAnswer) override {
        answer("logout", owner, SocialAnswer::result(true), std::move(onAnswer));
    }
    std::string accessToken() const override { return "s-key"; }
    std::string siteUrl() const override { return Config::SERVER_URL + "social/"; }

    void showDialog(const Lifetime& owner, Dialog kind, const Value& params, Callback onAnswer) override {
        dialogParams = params;
        answer(kind == Dialog::FEED ? "feed" : "request", owner, dialog, std::move(onAnswer));
    }
    void query(const Lifetime& owner, const std::string& path, HttpMethod, Callback onAnswer) override {
        answer(path, owner, graph, std::move(onAnswer));
    }

    void openPage(const Lifetime& owner, const std::string& url,
                  std::function<void(const std::string&)> onLocation) override {
        page = url;
        goTo = owner.guard(std::move(onLocation));
    }
    // An empty page therefore means closed. goTo stays callable, so a test can report an address
    // after the closing too.
    void closePage() override { page.clear(); }

    // By default no earlier login is remembered, the login form succeeds and dialogs fail.
    SocialAnswer remembered = SocialAnswer::failure();
    SocialAnswer form = validLogin();
    SocialAnswer dialog = SocialAnswer::failure();
    SocialAnswer graph = SocialAnswer::result(ValueList{});

    std::vector<std::string> calls;
    Value dialogParams;
    std::string page;
    std::function<void(const std::string&)> goTo;

private:
    // The outcome is copied when the game asks, so changing a field afterwards affects later calls
    // only. Waiting a frame means the callback does not run inside the call that passed it.
    void answer(const std::string& call, const Lifetime& owner, const SocialAnswer& outcome, Callback onAnswer) {
        calls.push_back(call);
        Runtime::current().timers().nextFrame(owner, [outcome, onAnswer = std::move(onAnswer)] { onAnswer(outcome); });
    }
};

} // namespace vespry
