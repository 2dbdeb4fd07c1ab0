#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vespry::server {

/// The bytes of one request while they come in, before a worker takes it. It tells when the head and the body have
/// come whole, in the framing that the library reads them by, so that a worker never waits on a slow client; and it
/// refuses at once what the library would only refuse after reading it all. It reads no more than it needs for that:
/// the library parses the request afterwards.
class ArrivingRequest {
public:
    enum class State { ARRIVING, WHOLE, TURNED_AWAY };

    /// Longer than any head that the game sends, and than the library reads.
    static constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;

    explicit ArrivingRequest(std::size_t maxBodyBytes) : mMaxBodyBytes(maxBodyBytes) {}

    /// Adds what the client sent next.
    void take(std::string_view bytes);

    State state() const { return mState; }
    /// The status line of the refusal, as "413 Payload Too Large".
    std::string_view refusal() const { return mRefusal; }
    /// The client waits for a "100 Continue" before it sends the body.
    bool awaitsContinue() const;
    /// The "100 Continue" has been sent.
    void continued() { mHasContinued = true; }

    /// What came, for the worker to read first. The head asks for no "100 Continue" any more, so that the library
    /// sends none of its own.
    std::string release();

private:
    void readHead();
    void readHeadLine(std::string_view line, std::size_t start);
    /// Once the head has ended: how the body is framed.
    void frameBody();
    void readChunks();
    void refuse(std::string_view statusLine);
    /// The next line from `mScanned` on, with its return but without its new line, and moves past it; none until it
    /// has come.
    std::optional<std::string_view> nextLine();

    std::size_t mMaxBodyBytes;
    std::string mBytes;
    State mState = State::ARRIVING;
    std::string_view mRefusal;

    /// Where the first byte not yet looked at lies.
    std::size_t mScanned = 0;
    std::optional<std::size_t> mBodyStart;
    std::string mMethod;
    std::optional<std::string> mLength;
    bool mHasLengthConflict = false;
    std::optional<std::string> mTransferEncoding;
    bool mExpects = false;
    bool mHasContinued = false;
    /// Where the "Expect" line begins, and its length with its line break.
    std::size_t mExpectStart = 0;
    std::size_t mExpectLength = 0;

    /// Where the body ends, when its length is known.
    std::optional<std::size_t> mBodyEnd;
    bool mIsChunked = false;
    /// Of a chunked body: the data counted so far, the data of the current chunk still to come with its line break,
    /// and whether the chunks have ended and the trailer is being read.
    std::size_t mChunkedBytes = 0;
    std::size_t mChunkLeft = 0;
    bool mIsInTrailer = false;
};

} // namespace vespry::server
