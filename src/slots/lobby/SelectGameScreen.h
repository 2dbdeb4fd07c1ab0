#pragma once

#include "core/display/CDrawable.h"

namespace vespry {

/// Lets the player choose between playing for fun and for real money. Either choice leads to the lobby.
class SelectGameScreen final : public CDrawable {
public:
    SelectGameScreen();

    TokenList getTokenList() override;

protected:
    void extendedUpdate(int) override {}
    void extendedUnbuild() override { releaseCanvas(); }

private:
    void buildCanvas();
    void buildChoice();
    void onPlayForReal();
    void enterLobby(const char* service);
};

} // namespace vespry
