/*
 * Turns layout text into a movie through the reader and numbers the elements by their place in the
 * vector, which makes the file's order the stacking order.
 */
#include "core/display/layout/LayoutMovie.h"

#include "core/display/layout/LayoutReader.h"

#include <algorithm>
#include <utility>

namespace vespry {

std::shared_ptr<const LayoutMovie> LayoutMovie::parse(const std::string& name, std::string_view xml) {
    return std::make_shared<const LayoutMovie>(name, LayoutReader::read(name, xml));
}

LayoutMovie::LayoutMovie(std::string name, std::vector<LayoutElement> elements)
    : mName(std::move(name)), mElements(std::move(elements)) {
    int index = 0;
    for (LayoutElement& element : mElements)
        element.index = index++;
}

const LayoutElement* LayoutMovie::getChildByName(std::string_view name) const {
    // The pointer leads into the movie's own vector, so it is good for as long as the movie lives.
    const auto element = std::ranges::find(mElements, name, &LayoutElement::name);
    return element == mElements.end() ? nullptr : &*element;
}

} // namespace vespry
