/*
 * Stacks a picture under a frame and swaps in a fresh placeholder before a new picture is
 * requested.
 */
#include "slots/social/Portrait.h"

#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "slots/flow/ResourceConstants.h"

#include <utility>

namespace vespry {

// The picture's box is relative to the portrait: a 100 by 100 box at a share of 0.9 gives 90 by 90
// at offset 5, 5.
Portrait::Portrait(const Rect& box, double pictureShare)
    : mPictureBox{box.width * (1 - pictureShare) / 2, box.height * (1 - pictureShare) / 2, box.width * pictureShare,
                  box.height * pictureShare} {
    setName("portrait");
    setPosition(box.x, box.y);
    setTouchable(false);
    const TexturePtr frame = CResourceMng::getInstance().getTexture("area_profile", ResourceConstants::GROUP_HUD);
    addChild(create<Image>(frame))->setSize(box.width, box.height);
    showPlaceholder();
}

void Portrait::setTexture(TexturePtr texture) {
    mPicture->setTexture(std::move(texture));
}

void Portrait::load(const std::string& address) {
    // Must come first, because it replaces mPicture and the request has to receive the new image.
    showPlaceholder();
    CResourceMng::getInstance().getTextureExternal(address, mPicture);
}

// A new image, because the old one may still be waiting for somebody else's picture.
void Portrait::showPlaceholder() {
    if (mPicture)
        removeChild(mPicture);
    mPicture = create<Image>(CResourceMng::getInstance().getTexture("user_img", ResourceConstants::GROUP_COMMON));
    mPicture->setPosition(mPictureBox.x, mPictureBox.y);
    mPicture->setSize(mPictureBox.width, mPictureBox.height);
    // Index 0 puts the picture beneath the frame, which the constructor adds first.
    addChildAt(mPicture, 0);
}

} // namespace vespry
