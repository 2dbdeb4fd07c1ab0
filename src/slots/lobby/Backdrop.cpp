/*
 * Makes untouchable images from built-in textures, and one of them, the loading background, is
 * placed in the middle of the master area.
 */
#include "slots/lobby/Backdrop.h"

#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "engine/display/Image.h"

namespace vespry::Backdrop {

std::shared_ptr<Image> createImage() {
    const auto image = createEmbeddedImage("LoadingBackground");
    // A picture larger than the area gets a negative offset: 1200 wide in 1000 starts at -100.
    image->setPosition((Config::MASTER_WIDTH - image->width()) / 2, (Config::MASTER_HEIGHT - image->height()) / 2);
    return image;
}

std::shared_ptr<Image> createEmbeddedImage(const char* name) {
    const auto image = create<Image>(EmbeddedAssets::texture(name));
    image->setName(name);
    image->setTouchable(false);
    return image;
}

} // namespace vespry::Backdrop
