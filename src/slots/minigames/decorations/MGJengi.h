#pragma once

#include "engine/texture/Texture.h"
#include "slots/minigames/decorations/MGDecoration.h"

#include <vector>

namespace vespry {

class Image;

/// A picture that dissolves into the next of its series at every stage won: a gingerbread man being decorated.
class MGJengi final : public MGDecoration {
public:
    static constexpr double CHANGE_PROGRESS_LENGTH = 0.5;

    MGJengi(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin);

    void start(double duration = 0) override;
    /// A step without a picture is ignored.
    void setProgress(int step) override;

private:
    std::vector<TexturePtr> mTextures;
    std::shared_ptr<Image> mImage;
    std::shared_ptr<Image> mPreviousImage;
    int mStep = 0;
};

} // namespace vespry
