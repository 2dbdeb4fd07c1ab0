#pragma once

#include <string>
#include <string_view>

namespace vespry::server {

/// Makes, derives and compares secrets. All texts are lower-case hex.
class Secrets {
public:
    explicit Secrets(const std::string& serverKey);

    /// 256 bits that nobody can guess.
    static std::string randomText();
    /// What is stored in place of a random secret.
    static std::string hash(std::string_view secret);
    /// Takes the same time wherever the texts differ.
    static bool equal(std::string_view left, std::string_view right);

    /// The same secret for the same purpose and subject, which only the holder of the server key can work out.
    std::string derive(std::string_view purpose, std::string_view subject) const;

    /// Ed25519, with a key pair that follows from the server key.
    std::string publicKey() const;
    std::string sign(std::string_view message) const;
    bool verify(std::string_view message, std::string_view signature) const;

private:
    std::string mKey;
    std::string mPublicKey;
    std::string mSigningKey;
};

} // namespace vespry::server
