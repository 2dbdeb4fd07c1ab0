/*
 * Hashes the bytes in a single OpenSSL call and passes as many digest bytes as it reports, 16 for
 * MD5, to `toHex`, which makes 32 digits.
 */
#include "base/Md5.h"

#include "base/Strings.h"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>

namespace vespry {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return toHex({reinterpret_cast<const char*>(digest.data()), size});
}

} // namespace vespry
