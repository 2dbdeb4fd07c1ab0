#pragma once

#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"
#include "slots/machine/reels/FigureEffect.h"

#include <array>
#include <memory>
#include <vector>

namespace vespry {

class FrameClip;

/// One cell of a reel: a symbol's pictures, which play while the symbol celebrates a win.
class Figure : public Sprite {
public:
    enum Effect { EFFECT_DARKEN, EFFECT_BOUNCE };
    static constexpr int NUM_EFFECTS = 2;

    explicit Figure(const std::vector<TexturePtr>& pictures);

    /// Turns the cell into another symbol.
    void setTexture(const std::vector<TexturePtr>& pictures);
    const FrameClip& movie() const { return *mMovie; }

    /// `duration` is in milliseconds. Stop a kind before setting it again: the old effect is not undone.
    void setEffect(Effect kind, unsigned duration);
    /// Whichever the kind, the pictures stop too.
    void stopEffect(Effect kind);
    void stopAllEffects();
    bool hasEffect(Effect kind) const { return mEffects[kind] != nullptr; }
    void logicUpdate(unsigned dt);

private:
    std::shared_ptr<FrameClip> mMovie;
    std::array<std::unique_ptr<FigureEffect>, NUM_EFFECTS> mEffects;
};

} // namespace vespry
