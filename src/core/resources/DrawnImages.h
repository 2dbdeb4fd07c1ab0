#pragma once

#include <map>
#include <memory>
#include <string>

namespace vespry {

class Image;
struct LayoutElement;

/// Images of the vector content of layouts, each drawn once and kept under a key.
class DrawnImages {
public:
    /// `scale` is in pixels per point. The image starts out at the element's position.
    std::shared_ptr<Image> get(const std::string& key, const LayoutElement& element, double scale);

private:
    std::map<std::string, std::shared_ptr<Image>> mImages;
};

} // namespace vespry
