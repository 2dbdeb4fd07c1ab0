/*
 * Feeds HTTP requests to ArrivingRequest, which decides from the bytes so far whether a request is
 * still arriving, whole or turned away. A table of requests is run twice, byte by byte and in one
 * piece, so the verdict may depend neither on how the network cuts the bytes nor come a byte late.
 * A second test follows a client that holds its body back until it is told to go on.
 */
#include "server/http/ArrivingRequest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vespry::server {
namespace {

// Small enough that a length of 101, or a chunk size of 65 in hexadecimal, is already too much.
constexpr std::size_t MAX_BODY = 100;
using State = ArrivingRequest::State;

// The blank line that ends the head is missing, so that each row can add headers of its own.
const std::string POST = "POST /vespry/game HTTP/1.1\r\nHost: 127.0.0.1\r\n";

struct Arrival {
    std::string name;
    std::string bytes;
    /// Once the last byte has come; every byte before leaves it arriving.
    State state;
    // Stays empty for a request that is not turned away.
    std::string refusal = {};
};

// The bytes of a row must stop at the one that decides. A blank before the colon is refused at the
// end of its line, a length that is no number at the end of the head, and a size above the limit
// before a byte of the body has come. With both a length and chunks the chunks count: the row that
// claims 2 bytes is whole after 4.
std::vector<Arrival> arrivals() {
    const std::string tooLong = fmt::format("Content-Length: {}\r\n\r\n", MAX_BODY + 1);
    const std::string headStart = "GET /vespry/zero HTTP/1.1\r\nX: ";
    return {
        {"a head without a body", "GET /vespry/zero HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", State::WHOLE},
        // As the library, which passes over such lines.
        {"lines that end without a return", "GET /vespry/zero HTTP/1.1\r\nHost: 127.0.0.1\n\n", State::ARRIVING},
        {"a body of the length given", POST + "Content-Length: 5\r\n\r\nab=cd", State::WHOLE},
        {"a length in any case", POST + "content-LENGTH:3\r\n\r\na=b", State::WHOLE},
        {"the same length twice", POST + "Content-Length: 3\r\nContent-Length: 3\r\n\r\na=b", State::WHOLE},
        {"chunks and a trailer",
         POST + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2;x=y\r\nde\r\n0\r\nT: 1\r\n\r\n", State::WHOLE},
        {"chunks rather than a length",
         POST + "Content-Length: 2\r\nTransfer-Encoding: Chunked\r\n\r\n4\r\nabcd\r\n0\r\n\r\n", State::WHOLE},
        {"a trailer that has not ended", POST + "Transfer-Encoding: chunked\r\n\r\n0\r\nT: 1\r\n\n", State::ARRIVING},
        {"a body too large for its length", POST + tooLong, State::TURNED_AWAY, "413 Payload Too Large"},
        {"chunks too large", fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n", POST, MAX_BODY + 1),
         State::TURNED_AWAY, "413 Payload Too Large"},
        {"two lengths", POST + "Content-Length: 3\r\nContent-Length: 4\r\n\r\n", State::TURNED_AWAY, "400 Bad Request"},
        {"a blank before the colon", POST + "Content-Length : 3\r\n", State::TURNED_AWAY, "400 Bad Request"},
        {"a length that is no number", POST + "Content-Length: 3x\r\n\r\n", State::TURNED_AWAY, "400 Bad Request"},
        {"a chunk size that is no number", POST + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::TURNED_AWAY,
         "400 Bad Request"},
        {"a post without a length", POST + "\r\n", State::TURNED_AWAY, "411 Length Required"},
        {"a head that never ends", headStart + std::string(ArrivingRequest::MAX_HEAD_BYTES + 1 - headStart.size(), 'a'),
         State::TURNED_AWAY, "431 Request Header Fields Too Large"},
    };
}

TEST(ArrivingRequest, IsWholeOrTurnedAwayOnTheByteThatMakesItSo) {
    for (const auto& [name, bytes, state, refusal] : arrivals()) {
        ArrivingRequest byBytes(MAX_BODY);
        // Stops short of the last byte, which alone may change the state.
        for (std::size_t index = 0; index + 1 < bytes.size(); ++index) {
            byBytes.take(bytes.substr(index, 1));
            ASSERT_EQ(byBytes.state(), State::ARRIVING) << name << ", byte " << index;
        }
        byBytes.take(bytes.substr(bytes.size() - 1));
        ArrivingRequest atOnce(MAX_BODY);
        atOnce.take(bytes);
        for (const ArrivingRequest* request : {&byBytes, &atOnce}) {
            EXPECT_EQ(request->state(), state) << name;
            EXPECT_EQ(request->refusal(), refusal) << name;
        }
        if (state == State::WHOLE) {
            // Comes back byte for byte, chunk sizes and trailer included.
            EXPECT_EQ(byBytes.release(), bytes) << name;
        }
    }
}

TEST(ArrivingRequest, AsksForTheBodyOnlyOfAClientThatWaitsForThat) {
    const std::string head = POST + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    ArrivingRequest request(MAX_BODY);
    // One byte short of the end of the head, when later headers could still change the matter.
    request.take(head.substr(0, head.size() - 1));
    EXPECT_FALSE(request.awaitsContinue());
    request.take(head.substr(head.size() - 1));
    EXPECT_TRUE(request.awaitsContinue());
    request.continued();
    EXPECT_FALSE(request.awaitsContinue());
    request.take("a=b");
    EXPECT_EQ(request.state(), State::WHOLE);
    // The library must not ask again for a body that has come.
    EXPECT_EQ(request.release(), POST + "Content-Length: 3\r\n\r\na=b");

    ArrivingRequest impatient(MAX_BODY);
    // The first byte of the body came along with the head, so this client is not waiting for
    // leave.
    impatient.take(head + "a");
    EXPECT_FALSE(impatient.awaitsContinue());
    // With a length of 0 there is nothing to ask for, and the request is whole at once.
    ArrivingRequest empty(MAX_BODY);
    empty.take(POST + "Expect: 100-continue\r\nContent-Length: 0\r\n\r\n");
    EXPECT_FALSE(empty.awaitsContinue());
    EXPECT_EQ(empty.state(), State::WHOLE);
}

} // namespace
} // namespace vespry::server
