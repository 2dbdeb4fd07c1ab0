/*
 * Fetches one file and turns it into asset data, with retries. The type and the address choose
 * between the image loader, the sound loader, HTTP and the plain byte loader. The last two hand
 * their text to `decode`, where a parse error becomes an ordinary load error, so `send` can repeat
 * the whole fetch for it as for a failed download.
 */
#include "core/resources/AssetRequest.h"

#include "base/Json.h"
#include "base/Url.h"
#include "platform/Runtime.h"

#include <utility>

namespace vespry {
namespace {

/// A server that takes the connection and never answers must not keep the game on its loading screen.
constexpr double HTTP_TIMEOUT_MS = 20000;

Loaded<AssetData> decode(const AssetRequest& request, Loaded<std::string> file) {
    // For XML and JSON the raw text stays in `bytes` beside the parsed form.
    Loaded<AssetData> result{{.type = request.type, .bytes = std::move(file.content)}, std::move(file.error)};
    if (!result.ok())
        return result;

    AssetData& data = result.content;
    if (request.type == AssetType::Xml) {
        try {
            data.xml = Xml::parse(data.bytes, request.address);
        } catch (const XmlError& error) {
            result.error = error.what();
        }
    } else if (request.type == AssetType::Json) {
        if (auto json = Json::parse(data.bytes))
            data.json = *std::move(json);
        else
            result.error = request.address + " is not valid JSON";
    }
    return result;
}

void attempt(const AssetRequest& request, const Lifetime& owner, AssetRequest::Callback onDone) {
    Runtime& runtime = Runtime::current();
    // The type is tested before the address, so an image with a web address goes to the image
    // loader, without the HTTP timeout.
    if (request.type == AssetType::Image) {
        runtime.files().loadImage(owner, request.address, [onDone](Loaded<std::shared_ptr<Bitmap>> image) {
            onDone({{.type = AssetType::Image, .bitmap = std::move(image.content)}, image.error});
        });
    } else if (request.type == AssetType::Sound) {
        runtime.files().loadSound(owner, request.address, [onDone](Loaded<std::shared_ptr<Sound>> sound) {
            onDone({{.type = AssetType::Sound, .sound = std::move(sound.content)}, sound.error});
        });
    } else if (Url::isWebAddress(request.address)) {
        const HttpRequest http{.url = request.address, .headers = request.headers, .timeoutMs = HTTP_TIMEOUT_MS};
        // The request is captured by value, since the caller's own may be gone when the answer
        // arrives.
        runtime.http().send(owner, http, [request, onDone](const HttpResponse& response) {
            onDone(decode(request, {response.body, response.ok() ? "" : request.address + ": " + response.describe()}));
        });
    } else {
        runtime.files().loadBytes(owner, request.address, [request, onDone](Loaded<std::string> file) {
            onDone(decode(request, std::move(file)));
        });
    }
}

} // namespace

void AssetRequest::send(const Lifetime& owner, Callback onDone) const {
    // The callback runs only while `owner` is alive, so the reference is good whenever it is used.
    attempt(*this, owner, [again = *this, &owner, onDone](Loaded<AssetData> result) mutable {
        // The copy carries the count: from 3, failures leave 2, 1 and then 0, and the third result
        // is handed over even if it failed.
        if (result.ok() || --again.attempts <= 0)
            onDone(std::move(result));
        else
            again.send(owner, onDone);
    });
}

} // namespace vespry
