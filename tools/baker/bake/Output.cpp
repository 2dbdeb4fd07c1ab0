/*
 * Gathers the files of the baked folder by name, each as a source path or as finished text, and
 * writes them in one commit. The manifest left by a commit lets the next run tell whether the
 * folder is current and which files have become stale.
 */
#include "baker/bake/Output.h"

#include "baker/common/BakeError.h"
#include "baker/common/Words.h"

#include <algorithm>

namespace vespry::baker {

namespace {

/// The fingerprint of the sources, then the name of each file; one a line.
constexpr char MANIFEST[] = ".manifest";

} // namespace

void Output::copy(const std::string& name, const Path& source) {
    if (!mFiles.emplace(name, source).second)
        throw BakeError(source, "another source already makes " + name);
}

void Output::write(const std::string& name, std::string content) {
    mFiles[name] = std::move(content);
}

std::vector<std::string> Output::readManifest() const {
    return std::filesystem::exists(mFolder / MANIFEST) ? split(readFile(mFolder / MANIFEST), "\n")
                                                       : std::vector<std::string>();
}

bool Output::isMadeFrom(const std::string& fingerprint) const {
    const std::vector<std::string> manifest = readManifest();
    const auto exists = [&](const std::string& name) { return std::filesystem::exists(mFolder / name); };
    // The emptiness test must come first, as it guards both the first line and the range after it.
    return !manifest.empty() && manifest[0] == fingerprint && std::all_of(manifest.begin() + 1, manifest.end(), exists);
}

void Output::commit(const std::string& fingerprint) const {
    const std::vector<std::string> earlier = readManifest();
    for (size_t i = 1; i < earlier.size(); ++i) {
        if (!mFiles.contains(earlier[i]))
            std::filesystem::remove(mFolder / earlier[i]);
    }
    std::string manifest = fingerprint + '\n';
    for (const auto& [name, content] : mFiles) {
        // Copied sources are read only now, so they must still exist at commit time.
        const Path* source = std::get_if<Path>(&content);
        writeFileIfChanged(mFolder / name, source ? readFile(*source) : std::get<std::string>(content));
        manifest += name + '\n';
    }
    // Written last: if the commit breaks off earlier, the old fingerprint stays and does not vouch
    // for the new sources.
    writeFile(mFolder / MANIFEST, manifest);
}

} // namespace vespry::baker
