/*
 * Replaces the expressions in braces within a text by their values. interpolate cuts out each one
 * and gives it to an Evaluator, which descends from comparison through sum and product to operand
 * and uses up mRest from the front. Values travel between the levels as text and become numbers
 * only where an operator needs them, so colours and words pass through unchanged.
 */
#include "baker/art/Expression.h"

#include "baker/art/Scope.h"
#include "baker/common/Words.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace vespry::baker {

namespace {

/// Works an expression out while reading it; each function is one level of precedence, the loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, Dice& dice) : mRest(text), mScope(scope), mDice(dice) {}

    std::string whole() {
        std::string value = comparison();
        if (!trimmed(mRest).empty())
            fail();
        return value;
    }

private:
    // Equality compares texts, the other operators numbers: 01 == 1 holds because literals are
    // rewritten, but '01' == 1 does not. There is no chaining; in 1 < 2 < 3 the rest makes whole()
    // fail.
    std::string comparison() {
        const std::string left = sum();
        if (take("=="))
            return fromNumber(left == sum());
        if (take("!="))
            return fromNumber(left != sum());
        // The two-character operators must be tried first, or "<" would match and leave the "="
        // behind.
        if (take("<="))
            return fromNumber(toNumber(left) <= toNumber(sum()));
        if (take(">="))
            return fromNumber(toNumber(left) >= toNumber(sum()));
        if (take("<"))
            return fromNumber(toNumber(left) < toNumber(sum()));
        if (take(">"))
            return fromNumber(toNumber(left) > toNumber(sum()));
        return left;
    }

    // The loop groups from the left: 10 - 4 - 3 is 3.
    std::string sum() {
        std::string value = product();
        for (;;) {
            if (take("+"))
                value = fromNumber(toNumber(value) + toNumber(product()));
            else if (take("-"))
                value = fromNumber(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    // Each step goes through fromNumber, so it is rounded to six decimals, and 1 / 3 * 3 gives
    // 0.999999. Division by zero throws there.
    std::string product() {
        std::string value = operand();
        for (;;) {
            if (take("*"))
                value = fromNumber(toNumber(value) * toNumber(operand()));
            else if (take("/"))
                value = fromNumber(toNumber(value) / toNumber(operand()));
            else if (take("%"))
                value = fromNumber(std::fmod(toNumber(value), toNumber(operand())));
            else
                return value;
        }
    }

    std::string operand() {
        if (take("-"))
            return fromNumber(-toNumber(operand()));
        if (take("(")) {
            std::string value = comparison();
            expect(")");
            return value;
        }
        if (take("'")) {
            std::string text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        // takeWhile skips no spaces; the failed take calls above have already trimmed them.
        const std::string word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#' || c == '@'; });
        if (word.empty())
            fail();
        if (word[0] == '#' || word[0] == '@')
            return word;
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return fromNumber(toNumber(word));
        return take("(") ? call(word) : mScope.get(word);
    }

    // Needs at least one argument. All are worked out before the call, even for "if": if(n, 1 / n,
    // 0) throws when n is 0.
    std::string call(const std::string& function) {
        std::vector<std::string> arguments;
        do {
            arguments.push_back(comparison());
        } while (take(","));
        expect(")");
        return callFunction(function, arguments, mDice);
    }

    bool take(std::string_view token) {
        mRest = trimmed(mRest);
        if (!mRest.starts_with(token))
            return false;
        mRest.remove_prefix(token.size());
        return true;
    }

    std::string takeWhile(bool (*belongs)(unsigned char)) {
        std::string taken;
        for (; !mRest.empty() && belongs(mRest.front()); mRest.remove_prefix(1))
            taken += mRest.front();
        return taken;
    }

    void expect(std::string_view token) {
        if (!take(token))
            fail();
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("cannot read \"" + std::string(mRest) + "}\""); }

    std::string_view mRest;
    const Scope& mScope;
    Dice& mDice;
};

} // namespace

// An expression ends at the first "}", even inside quotes. Values are not searched for braces
// again, as only the text behind them is read on.
std::string interpolate(std::string_view text, const Scope& scope, Dice& dice) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("a brace stays open in \"" + std::string(text) + "\"");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), scope, dice).whole();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace vespry::baker
