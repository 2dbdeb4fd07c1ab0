#pragma once

#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <string>

namespace vespry {

class Image;

/// A person's picture in its frame. It shows the placeholder until it is given another, and whenever one is missing.
class Portrait : public Sprite {
public:
    /// The frame covers `box`; the picture is centred in it and takes `pictureShare` of its width and height.
    explicit Portrait(const Rect& box, double pictureShare = 0.9);

    void setTexture(TexturePtr texture);
    /// Goes back to the placeholder, then asks for the picture at that address.
    void load(const std::string& address);
    const std::shared_ptr<Image>& getImage() const { return mPicture; }

private:
    void showPlaceholder();

    Rect mPictureBox;
    std::shared_ptr<Image> mPicture;
};

} // namespace vespry
