/*
 * Converts UTF-8 to code points and back, putting `REPLACEMENT` for what is not valid. `decode`
 * and `length` both loop over `takeFirst`, which removes at least one byte a call, so they end on
 * any input and agree on the count. The tables are indexed by the number of tail bytes.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace vespry::Utf8 {
namespace {

constexpr int BITS_PER_TAIL = 6;
constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_MASK = 0x3F;
/// By the number of bytes after the first.
constexpr std::array<char32_t, 4> SMALLEST = {0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> HEAD_MARK = {0, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    const auto head = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (head < TAIL_MARK)
        return head;

    // The leading ones of the head give the length of the sequence: 0xE2 has three, hence two
    // tails. A stray tail byte has a single one, hence none, and is rejected below.
    const auto tails = static_cast<std::size_t>(std::countl_one(head) - 1);
    if (tails == 0 || tails >= SMALLEST.size() || tails > text.size())
        return REPLACEMENT;
    // Keeps the payload bits of the head. For "€", E2 82 AC, that is 2; the tails add 0x02 and
    // 0x2C, six bits each, giving 0x20AC.
    char32_t code = head & (TAIL_MASK >> tails);
    for (const unsigned char tail : text.substr(0, tails)) {
        // Only the head is gone at this point, so the bytes after it are read afresh: E2 41 42
        // gives `REPLACEMENT`, "A" and "B".
        if ((tail & ~TAIL_MASK) != TAIL_MARK)
            return REPLACEMENT;
        code = code << BITS_PER_TAIL | (tail & TAIL_MASK);
    }
    text.remove_prefix(tails);
    // Rejects overlong forms and surrogates, with all their bytes consumed: C0 80 gives 0, below
    // 0x80, and so one `REPLACEMENT`.
    return code >= SMALLEST[tails] && isCharacter(code) ? code : REPLACEMENT;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeFirst(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code))
            code = REPLACEMENT;
        // Starts at the longest form and goes down to the first that fits; the 0 at the front of
        // `SMALLEST` ends the search.
        std::size_t tails = SMALLEST.size() - 1;
        while (code < SMALLEST[tails])
            --tails;
        text += static_cast<char>(HEAD_MARK[tails] | code >> (BITS_PER_TAIL * tails));
        while (tails-- > 0)
            text += static_cast<char>(TAIL_MARK | (code >> (BITS_PER_TAIL * tails) & TAIL_MASK));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeFirst(text);
    return count;
}

} // namespace vespry::Utf8
