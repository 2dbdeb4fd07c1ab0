/*
 * Takes a load through a fetch and a decoding on the work queue to an answer that `poll` delivers.
 * The public loaders differ only in the decoder they pass to `load`. A local file joins the queue
 * at once, a download only after its response has arrived. From there both take the same way, and
 * exceptions from either step end up as the result's error.
 */
#include "platform/files/FileLoader.h"

#include "base/Url.h"
#include "platform/audio/Sound.h"
#include "platform/files/Files.h"
#include "platform/files/WorkQueue.h"
#include "platform/gpu/Bitmap.h"
#include "platform/net/HttpClient.h"

#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

constexpr int WORKER_THREADS = 3;
constexpr double DOWNLOAD_TIMEOUT_MS = 60000;

std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find('?'));
}

} // namespace

FileLoader::FileLoader(std::filesystem::path baseDirectory, HttpClient& http)
    : mBaseDirectory(std::move(baseDirectory)), mHttp(http), mQueue(std::make_unique<WorkQueue>(WORKER_THREADS)) {}

FileLoader::~FileLoader() = default;

template <typename Content, typename Decode>
void FileLoader::load(const Lifetime& owner, const std::string& address, Decode decode, Callback<Content> onLoaded) {
    // Errors quote the address without its query, which may hold a token.
    const std::string name(withoutQuery(address));
    // The guard ties the answer to the owner's lifetime. `name` is a copy, as the job may run
    // after the caller's address is gone.
    const auto decodeInBackground = [this, decode, name, answer = Callback<Content>(owner.guard(std::move(onLoaded)))](
                                        std::function<std::string()> fetch) {
        // Shared by the two functions below: the first fills it on a worker, the second moves it
        // out into the answer.
        const auto result = std::make_shared<Loaded<Content>>();
        mQueue->submit(
            [result, decode, name, fetch = std::move(fetch)] {
                // Fetching happens inside the `try` as well, so an unreadable file is reported in
                // the same way as undecodable data.
                try {
                    result->content = decode(fetch(), name);
                } catch (const std::exception& error) {
                    result->error = error.what();
                }
            },
            [result, answer] { answer(std::move(*result)); });
    };

    if (!Url::isWebAddress(address)) {
        // The path is worked out now, and only the reading is left to the worker.
        decodeInBackground([path = resolve(address)] { return Files::read(path); });
        return;
    }
    mHttp.send(owner, {.url = address, .timeoutMs = DOWNLOAD_TIMEOUT_MS},
               [decodeInBackground, name](const HttpResponse& response) {
                   decodeInBackground([response, name] {
                       // Thrown inside the job rather than here, so that a failed download becomes
                       // an ordinary load error.
                       if (!response.ok())
                           throw std::runtime_error("can't load " + name + ": " + response.describe());
                       return response.body;
                   });
               });
}

void FileLoader::loadBytes(const Lifetime& owner, const std::string& address, Callback<std::string> onLoaded) {
    load(
        owner, address, [](std::string bytes, const std::string&) { return bytes; }, std::move(onLoaded));
}

void FileLoader::loadImage(const Lifetime& owner, const std::string& address,
                           Callback<std::shared_ptr<Bitmap>> onLoaded) {
    const auto decode = [](const std::string& bytes, const std::string& name) {
        return std::make_shared<Bitmap>(Bitmap::decode(bytes, name));
    };
    load(owner, address, decode, std::move(onLoaded));
}

void FileLoader::loadSound(const Lifetime& owner, const std::string& address,
                           Callback<std::shared_ptr<Sound>> onLoaded) {
    load(owner, address, &Sound::fromOgg, std::move(onLoaded));
}

std::filesystem::path FileLoader::resolve(std::string_view address) const {
    // From "/game/bin", "../data/a.png?v=3" gives "/game/data/a.png". An absolute address replaces
    // the base directory.
    return (mBaseDirectory / withoutQuery(address)).lexically_normal();
}

std::string FileLoader::readNow(std::string_view address) const {
    return Files::read(resolve(address));
}

void FileLoader::poll() {
    mQueue->finishDone();
}

void FileLoader::waitUntilIdle() {
    // Downloads still under way aren't waited for, as they have not joined the queue yet.
    mQueue->waitUntilIdle();
}

} // namespace vespry
