#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Image;
class MachineDefinition;
class ParticleSystem;
class Sprite;

/// The world around a machine: its backdrop, the particles that drift before and behind it, and the foregrounds that
/// it shares with a parallax mini-game.
class MachineScenery {
public:
    /// Adds the backdrop to `canvas`. The nearer particles will go into `foreground`.
    MachineScenery(const MachineDefinition& machine, Sprite& canvas, Sprite& foreground);
    ~MachineScenery();

    void addParticles();
    void addParallaxForegrounds();
    /// Moves the particles to their anchors, which depend on the stage.
    void placeParticles();
    void fadeForegroundsTo(double alpha);

private:
    struct Drift {
        std::shared_ptr<ParticleSystem> particles;
        /// An alignment of `CLayerMng`.
        int anchor;
    };

    void addDrift(Sprite& parent, int anchor, const std::string& configuration, const std::string& textureSuffix);
    Point fullScreenPlace(const Drift& drift) const;
    static Point windowedPlace(const Drift& drift);

    const MachineDefinition& mMachine;
    Sprite& mCanvas;
    Sprite& mForeground;
    std::shared_ptr<Image> mBackground;
    std::vector<Drift> mDrifts;
    std::vector<std::shared_ptr<Image>> mForegroundImages;
};

} // namespace vespry
