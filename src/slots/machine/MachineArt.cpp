/*
 * Looks a picture up in the resource manager and, when the lookup yields nothing, logs a warning
 * and returns a one-pixel blank texture instead of null.
 */
#include "slots/machine/MachineArt.h"

#include "base/Log.h"
#include "core/resources/CResourceMng.h"
#include "platform/gpu/Bitmap.h"

namespace vespry::MachineArt {

TexturePtr blank(int size) {
    return Texture::fromBitmap(Bitmap(size, size));
}

TexturePtr picture(const std::string& id, const std::string& group) {
    if (TexturePtr texture = CResourceMng::getInstance().getTexture(id, group))
        return texture;
    Log::warning("There is no picture \"{}\" in \"{}\"", id, group);
    return blank();
}

} // namespace vespry::MachineArt
