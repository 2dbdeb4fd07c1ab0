/*
 * Keeps made folders under a digest of their recipe and of a salt that covers the version and the
 * shared ingredients. A changed recipe thus leads to a new entry, and the old one is not
 * overwritten.
 */
#include "baker/common/Cache.h"

#include "baker/common/FileLock.h"

#include <glib.h>

#include <utility>

namespace vespry::baker {

namespace fs = std::filesystem;

std::string digestOf(std::string_view content) {
    gchar* text = g_compute_checksum_for_string(G_CHECKSUM_SHA1, content.data(), std::ssize(content));
    std::string digest = text;
    g_free(text);
    return digest;
}

Cache::Cache(Path folder, std::string_view ingredients)
    : mFolder(std::move(folder)), mSalt(digestOf(std::string(VERSION).append(ingredients))) {}

Path Cache::defaultFolder() {
    return Path(g_get_user_cache_dir()) / "vespry" / "bake";
}

Path Cache::fetch(std::string_view recipe, const Maker& make) {
    const std::string key = digestOf(mSalt + digestOf(recipe));
    const Path entry = mFolder / key.substr(0, 2) / key;
    if (fs::exists(entry))
        return entry;

    const FileLock lock(Path(entry) += ".lock");
    // Another baker may have finished the entry during the wait for the lock.
    if (fs::exists(entry))
        return entry;
    // The scratch folder lies beside the entry, so the rename stays within one file system and
    // shows the entry only when complete.
    const Path scratch = scratchNameFor(entry);
    fs::create_directories(scratch);
    try {
        make(scratch);
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    fs::rename(scratch, entry);
    ++mEntriesMade;
    return entry;
}

} // namespace vespry::baker
