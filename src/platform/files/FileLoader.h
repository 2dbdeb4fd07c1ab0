#pragma once

#include "base/Lifetime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class Bitmap;
class HttpClient;
class Sound;
class WorkQueue;

/// The outcome of a load: the content, or an error that names the address.
template <typename Content>
struct Loaded {
    Content content{};
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Reads and decodes files off the game's thread. An address is an http(s) address or a path; a relative path starts
/// at the program's own folder, so "../data/" is the data folder, and a query after a path is ignored.
///
/// Every load is answered once, between frames, unless its owner's lifetime has ended. Local files are answered in
/// the order in which they were asked for.
class FileLoader {
public:
    template <typename Content>
    using Callback = std::function<void(Loaded<Content>)>;

    FileLoader(std::filesystem::path baseDirectory, HttpClient& http);
    ~FileLoader();

    void loadBytes(const Lifetime& owner, const std::string& address, Callback<std::string> onLoaded);
    void loadImage(const Lifetime& owner, const std::string& address, Callback<std::shared_ptr<Bitmap>> onLoaded);
    void loadSound(const Lifetime& owner, const std::string& address, Callback<std::shared_ptr<Sound>> onLoaded);

    /// The file that a local address means.
    std::filesystem::path resolve(std::string_view address) const;
    /// Blocks; for the few files needed before the first frame. Throws an error that names the file.
    std::string readNow(std::string_view address) const;

    /// Delivers the loads that are ready.
    void poll();
    /// Blocks until every read and decoding asked for so far is ready, so that a run doesn't depend on the disk's
    /// speed.
    void waitUntilIdle();

private:
    template <typename Content, typename Decode>
    void load(const Lifetime& owner, const std::string& address, Decode decode, Callback<Content> onLoaded);

    std::filesystem::path mBaseDirectory;
    HttpClient& mHttp;
    std::unique_ptr<WorkQueue> mQueue;
};

} // namespace vespry
