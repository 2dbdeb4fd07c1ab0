#pragma once

#include "core/builder/CBuildToken.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vespry {

/// The build steps of one buildable, each with what it waits for and what it does:
///
///     TokenList steps;
///     steps.add<CResourceToken>().then([this] { buildBackground(); });
///     steps.add().after(CComponentName::TEXT_MNG).then([this] { buildButtons(); });
///     steps.add().needs("betDefinitions").then([this](CBuildToken& token) { read(token.file("betDefinitions")); });
///     return steps;
///
/// Steps are numbered in the order they are added, for a buildable that rather overrides `build` and switches on them.
class TokenList {
public:
    /// Fills in the token that was just added.
    template <class Token>
    class Step {
    public:
        explicit Step(Token& token) : mToken(token) {}

        /// Waits until the buildable of that name is built.
        Step& after(std::string buildable) {
            mToken.addDependencyOnBuildable(std::move(buildable));
            return *this;
        }

        /// Waits until the builder holds that data file.
        Step& needs(std::string file) {
            mToken.addDependencyOnData(std::move(file));
            return *this;
        }

        /// The step's work; it may take the token.
        template <class Work>
        void then(Work work) {
            mToken.work = [work = std::move(work), &token = mToken]() mutable {
                if constexpr (std::is_invocable_v<Work, Token&>) {
                    work(token);
                } else {
                    work();
                }
            };
        }

    private:
        Token& mToken;
    };

    template <class Token = CBuildToken, class... Arguments>
    Step<Token> add(Arguments&&... arguments) {
        auto token = std::make_unique<Token>(std::forward<Arguments>(arguments)...);
        token->step = static_cast<int>(tokens.size());
        const Step<Token> step(*token);
        tokens.push_back(std::move(token));
        return step;
    }

    std::vector<std::unique_ptr<CBuildToken>> tokens;
};

} // namespace vespry
