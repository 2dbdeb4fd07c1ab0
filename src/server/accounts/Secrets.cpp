/*
 * Derives the server's secrets from a single key with libsodium. The constructor digests that key
 * into mKey, from which come both the texts of derive and the Ed25519 pair behind sign and verify,
 * so the same key gives the same results after a restart. Members hold raw bytes; hex is made on
 * the way out.
 */
#include "server/accounts/Secrets.h"

#include "base/Strings.h"
#include "server/ServerError.h"

#include <fmt/format.h>
#include <sodium.h>

namespace vespry::server {
namespace {

constexpr std::size_t SECRET_BYTES = 32;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Static functions can run before a Secrets exists, so digest and randomText call this themselves.
// sodium_init returns 1 when it has already run, so just a negative result is a failure.
void startSodium() {
    if (sodium_init() < 0)
        throw ServerError("cannot start libsodium");
}

std::string digest(std::string_view message, std::string_view key = "") {
    startSodium();
    std::string result(SECRET_BYTES, '\0');
    crypto_generichash(roomOf(result), result.size(), bytesOf(message), message.size(), bytesOf(key), key.size());
    return result;
}

} // namespace

Secrets::Secrets(const std::string& serverKey)
    : mKey(digest(serverKey)),
      mPublicKey(crypto_sign_PUBLICKEYBYTES, '\0'),
      mSigningKey(crypto_sign_SECRETKEYBYTES, '\0') {
    static_assert(SECRET_BYTES == crypto_sign_SEEDBYTES);
    crypto_sign_seed_keypair(roomOf(mPublicKey), roomOf(mSigningKey), bytesOf(digest("signing", mKey)));
}

std::string Secrets::randomText() {
    startSodium();
    std::string bytes(SECRET_BYTES, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string Secrets::hash(std::string_view secret) {
    return toHex(digest(secret));
}

bool Secrets::equal(std::string_view left, std::string_view right) {
    // sodium_memcmp takes one length for both texts, so unequal sizes must be settled first.
    return left.size() == right.size() && sodium_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string Secrets::derive(std::string_view purpose, std::string_view subject) const {
    return toHex(digest(fmt::format("{}:{}", purpose, subject), mKey));
}

std::string Secrets::publicKey() const {
    return toHex(mPublicKey);
}

std::string Secrets::sign(std::string_view message) const {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(roomOf(signature), nullptr, bytesOf(message), message.size(), bytesOf(mSigningKey));
    return toHex(signature);
}

bool Secrets::verify(std::string_view message, std::string_view signature) const {
    std::string bytes(crypto_sign_BYTES, '\0');
    std::size_t length = 0;
    // Fails on text that is not hex throughout or is too long. Shorter hex passes, hence the
    // length check below: 126 digits give 63 bytes, not 64.
    const bool isHex =
        sodium_hex2bin(roomOf(bytes), bytes.size(), signature.data(), signature.size(), nullptr, &length, nullptr) == 0;
    return isHex && length == bytes.size() &&
           crypto_sign_verify_detached(bytesOf(bytes), bytesOf(message), message.size(), bytesOf(mPublicKey)) == 0;
}

} // namespace vespry::server
