#include "server/http/ArrivingRequest.h"

#include "base/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vespry::server {
namespace {

constexpr std::string_view BAD_REQUEST = "400 Bad Request";
constexpr std::string_view LENGTH_REQUIRED = "411 Length Required";
constexpr std::string_view TOO_LARGE = "413 Payload Too Large";
constexpr std::string_view HEAD_TOO_LARGE = "431 Request Header Fields Too Large";

/// Lines end with a return and a new line. The library passes over a line without the return, and a head or a
/// trailer ends only at an empty line with it: as `nextLine` gives it, this.
constexpr std::string_view EMPTY_LINE = "\r";
constexpr std::string_view LINE_BREAK = "\r\n";

/// Chunks of a byte each take six bytes a byte; those of any client that streams a body take far less.
constexpr std::size_t CHUNKED_BYTES_PER_BODY_BYTE = 2;

/// Of a "Content-Length" in decimals, or of a chunk's size in hexadecimals; none when it is not such a number.
std::optional<std::size_t> numberIn(std::string_view text, int base) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// The methods for which the library reads a body.
bool carriesBody(std::string_view method) {
    constexpr std::array METHODS{"POST", "PUT", "PATCH"};
    return std::ranges::find(METHODS, method) != METHODS.end();
}

} // namespace

void ArrivingRequest::take(std::string_view bytes) {
    if (mState != State::ARRIVING)
        return;
    mBytes.append(bytes);
    if (!mBodyStart)
        readHead();
    if (mState != State::ARRIVING || !mBodyStart)
        return;
    if (mIsChunked)
        readChunks();
    else if (mBytes.size() >= *mBodyEnd)
        mState = State::WHOLE;
}

void ArrivingRequest::readHead() {
    for (std::size_t start = mScanned; const auto line = nextLine(); start = mScanned) {
        if (*line == EMPTY_LINE) {
            mBodyStart = mScanned;
            break;
        }
        if (start == 0)
            mMethod = line->substr(0, line->find(' '));
        else if (line->ends_with('\r'))
            readHeadLine(line->substr(0, line->size() - 1), start);
        if (mState != State::ARRIVING)
            return;
    }
    if ((mBodyStart ? *mBodyStart : mBytes.size()) > MAX_HEAD_BYTES)
        refuse(HEAD_TOO_LARGE);
    else if (mBodyStart)
        frameBody();
}

void ArrivingRequest::readHeadLine(std::string_view line, std::size_t start) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::string name = toLower(line.substr(0, colon));
    const std::string_view value = trim(line.substr(colon + 1));
    // Two parties may read such a name as two different ones.
    if (name != trim(name))
        return refuse(BAD_REQUEST);
    // Like the library, the first of each counts; two lengths that differ make a body of two sizes.
    if (name == "content-length") {
        mHasLengthConflict = mHasLengthConflict || (mLength && *mLength != value);
        mLength = mLength.value_or(std::string(value));
    } else if (name == "transfer-encoding" && !mTransferEncoding) {
        mTransferEncoding = toLower(value);
    } else if (name == "expect" && toLower(value) == "100-continue") {
        mExpects = true;
        mExpectStart = start;
        mExpectLength = mScanned - start;
    }
}

void ArrivingRequest::frameBody() {
    if (mHasLengthConflict)
        return refuse(BAD_REQUEST);
    // As for the library, chunks outrank a length.
    if (mTransferEncoding == "chunked") {
        mIsChunked = true;
        return;
    }
    if (!mLength) {
        if (carriesBody(mMethod))
            return refuse(LENGTH_REQUIRED);
        mBodyEnd = mBodyStart;
        return;
    }
    const auto length = numberIn(*mLength, 10);
    if (!length)
        return refuse(BAD_REQUEST);
    if (*length > mMaxBodyBytes)
        return refuse(TOO_LARGE);
    mBodyEnd = *mBodyStart + *length;
}

void ArrivingRequest::readChunks() {
    while (mState == State::ARRIVING) {
        if (mChunkLeft > 0) {
            const std::size_t step = std::min(mChunkLeft, mBytes.size() - mScanned);
            mScanned += step;
            mChunkLeft -= step;
            if (mChunkLeft > 0)
                break;
            continue;
        }
        const auto line = nextLine();
        if (!line)
            break;
        if (mIsInTrailer) {
            if (*line == EMPTY_LINE)
                mState = State::WHOLE;
            continue;
        }
        const auto size = numberIn(trim(line->substr(0, line->find(';'))), 16);
        if (!size)
            return refuse(BAD_REQUEST);
        mChunkedBytes += *size;
        if (mChunkedBytes > mMaxBodyBytes)
            return refuse(TOO_LARGE);
        mIsInTrailer = *size == 0;
        mChunkLeft = *size == 0 ? 0 : *size + LINE_BREAK.size();
    }
    if (mState == State::ARRIVING && mBytes.size() - *mBodyStart > CHUNKED_BYTES_PER_BODY_BYTE * mMaxBodyBytes)
        refuse(TOO_LARGE);
}

bool ArrivingRequest::awaitsContinue() const {
    return mState == State::ARRIVING && mExpects && !mHasContinued && mBodyStart && mBytes.size() == *mBodyStart;
}

std::string ArrivingRequest::release() {
    if (mExpects)
        mBytes.erase(mExpectStart, mExpectLength);
    mExpects = false;
    return std::move(mBytes);
}

void ArrivingRequest::refuse(std::string_view statusLine) {
    mState = State::TURNED_AWAY;
    mRefusal = statusLine;
}

std::optional<std::string_view> ArrivingRequest::nextLine() {
    const std::size_t end = mBytes.find('\n', mScanned);
    if (end == std::string::npos)
        return std::nullopt;
    const std::string_view line = std::string_view(mBytes).substr(mScanned, end - mScanned);
    mScanned = end + 1;
    return line;
}

} // namespace vespry::server
