/*
 * Sets up what baking shares and expands art sources, one job for each.
 */
#include "baker/Workshop.h"

#include "baker/art/Expander.h"
#include "baker/common/Jobs.h"

namespace vespry::baker {

Workshop::Workshop(const Path& assetsFolder, const Path& cacheFolder)
    : assets(assetsFolder),
      renderer(assets / "node_modules"),
      cache(cacheFolder, readFile(assets / "package-lock.json")) {}

std::vector<std::vector<Drawing>> Workshop::read(const std::vector<Path>& sources) const {
    std::vector<std::vector<Drawing>> drawings(sources.size());
    Jobs jobs;
    // Each job fills only its own element of a vector sized beforehand, so the results keep the
    // sources' order.
    for (size_t i = 0; i < sources.size(); ++i)
        jobs.add([&, i] { drawings[i] = Expander::expand(assets, XmlFile(sources[i])); });
    jobs.run();
    return drawings;
}

} // namespace vespry::baker
