/*
 * Shows one picture of a series per step by crossfading two stacked images. The lower holds the
 * new picture and the upper the one before it, and `setProgress` swaps their textures and starts
 * the fades.
 */
#include "slots/minigames/decorations/MGJengi.h"

#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "slots/minigames/MGUtils.h"

namespace vespry {

MGJengi::MGJengi(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin)
    : MGDecoration(std::move(animArea), CHANGE_PROGRESS_LENGTH),
      mTextures(CResourceMng::getInstance().getTextureList("progress_", skin)) {
    const auto addImage = [this](std::string name) {
        // Both images begin with the first picture, so the series must not be empty: `at` would
        // throw.
        const auto image = mContainer->addChild(create<Image>(mTextures.at(0)));
        image->setName(std::move(name));
        image->centerPivot();
        return image;
    };
    mImage = addImage("jengi");
    mPreviousImage = addImage("jengi_previous");
    mContainer->addChild(mFountain);
    centerOn(area);
}

void MGJengi::start(double) {
    show();
    setProgress(0);
}

void MGJengi::setProgress(int step) {
    // With five pictures, step 5 is ignored and the fifth stays.
    if (step == mStep || step >= static_cast<int>(mTextures.size()))
        return;
    mStep = step;
    // The old picture must be handed over before the next line replaces it.
    mPreviousImage->setTexture(mImage->texture());
    mImage->setTexture(mTextures.at(step));

    // Going back to step 0 is a reset and switches at once.
    const bool dissolves = step > 0;
    mPreviousImage->setAlpha(dissolves ? 1 : 0);
    mImage->setAlpha(dissolves ? 0 : 1);
    if (dissolves) {
        // Both fades run side by side for a quarter of a second.
        MGUtils::fadeOut(*mPreviousImage, CHANGE_PROGRESS_LENGTH / 2);
        MGUtils::fadeIn(*mImage, CHANGE_PROGRESS_LENGTH / 2);
    }
}

} // namespace vespry
