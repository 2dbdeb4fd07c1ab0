#pragma once

#include "base/Lifetime.h"
#include "engine/texture/Texture.h"

#include <memory>

namespace vespry {

class CMessageCenter;
class Image;
class Quad;
class SlotsLayoutComposer;
class Sprite;
struct MachineVisit;

/// What the player sees of the machine: the reels in their window, between a background that burns during a power-up
/// and the frame with the machine's logo.
class MachineCabinet {
public:
    /// Fills the canvas and adds the reels to the visit.
    MachineCabinet(Sprite& canvas, SlotsLayoutComposer& composer, MachineVisit& visit, CMessageCenter* center);

    void heatUp();
    void coolDown();

private:
    void addBackground(Sprite& canvas, const SlotsLayoutComposer& composer);
    void addReels(Sprite& canvas, const SlotsLayoutComposer& composer, CMessageCenter* center);
    void addFrame(Sprite& canvas, SlotsLayoutComposer& composer) const;
    void addLogo(Sprite& canvas, const SlotsLayoutComposer& composer) const;

    MachineVisit& mVisit;
    std::shared_ptr<Sprite> mBackground;
    /// Under the translucent fire, which the scenery would otherwise muddy.
    std::shared_ptr<Quad> mEmbers;
    std::shared_ptr<Image> mBg;
    TexturePtr mBgNormal;
    TexturePtr mBgHot;
    Lifetime mLifetime;
};

} // namespace vespry
