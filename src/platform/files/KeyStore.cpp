/*
 * Keeps its entries in memory and writes all of them, sealed with libsodium, at each change. The
 * entries become one query string, which is encrypted under a random key kept in a file beside the
 * store. The constructor loads an existing store or moves it aside, so it has dealt with
 * unreadable data before `set`, `remove` or `clear` can save over it.
 */
#include "platform/files/KeyStore.h"

#include "base/Log.h"
#include "base/Url.h"
#include "platform/files/Storage.h"

#include <sodium.h>
#include <stdexcept>

namespace vespry {

namespace {

constexpr std::string_view STORE_FILE = "keystore.dat";
constexpr std::string_view KEY_FILE = "keystore.key";
constexpr std::size_t NONCE_BYTES = crypto_secretbox_NONCEBYTES;
// What sealing adds to a text: 24 bytes of nonce and 16 of authentication tag, so 10 bytes become
// 50.
constexpr std::size_t OVERHEAD_BYTES = NONCE_BYTES + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// A fresh nonce, followed by the authenticated cipher text.
std::string seal(const std::string& plain, const std::string& key) {
    std::string sealed(OVERHEAD_BYTES + plain.size(), '\0');
    // Drawn anew for each save, because using a nonce twice under one key would break the
    // encryption.
    randombytes_buf(sealed.data(), NONCE_BYTES);
    crypto_secretbox_easy(bytesOf(sealed) + NONCE_BYTES, bytesOf(plain), plain.size(), bytesOf(sealed), bytesOf(key));
    return sealed;
}

std::optional<std::string> unseal(const std::string& sealed, const std::string& key) {
    // Checked first: libsodium reads a whole key whatever the string's size, and the subtraction
    // below would wrap around for shorter data.
    if (key.size() != crypto_secretbox_KEYBYTES || sealed.size() < OVERHEAD_BYTES)
        return std::nullopt;
    std::string plain(sealed.size() - OVERHEAD_BYTES, '\0');
    // Fails when the key is a different one or a single byte was changed.
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(sealed) + NONCE_BYTES, sealed.size() - NONCE_BYTES,
                                   bytesOf(sealed), bytesOf(key)) != 0)
        return std::nullopt;
    return plain;
}

} // namespace

KeyStore::KeyStore(Storage& storage) : mStorage(storage) {
    if (sodium_init() < 0)
        throw std::runtime_error("can't start the encryption library");
    if (mStorage.exists(STORE_FILE) && !load())
        setAside();
}

std::optional<std::string> KeyStore::get(std::string_view key) const {
    const auto entry = mEntries.find(key);
    return entry == mEntries.end() ? std::nullopt : std::optional(entry->second);
}

bool KeyStore::set(std::string_view key, std::string_view value) {
    mEntries[std::string(key)] = value;
    return save();
}

bool KeyStore::remove(std::string_view key) {
    // Removing an unknown key changes nothing, so it succeeds without a save.
    return mEntries.erase(std::string(key)) == 0 || save();
}

bool KeyStore::clear() {
    mEntries.clear();
    return save();
}

bool KeyStore::load() {
    const std::string key = mStorage.read(KEY_FILE).value_or("");
    const auto plain = unseal(mStorage.read(STORE_FILE).value_or(""), key);
    // Nothing has been taken over yet, so after a failure the next save makes a new key.
    if (!plain)
        return false;
    mSecretKey = key;
    const Url::Variables entries = Url::parseQuery(*plain);
    mEntries.insert(entries.begin(), entries.end());
    return true;
}

bool KeyStore::save() {
    if (mSecretKey.empty()) {
        std::string key(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(bytesOf(key));
        // The key is written before the store, so no store is sealed with a key that isn't on the
        // disk. It is kept in memory only once written; after a failure the next save tries again.
        if (!mStorage.write(KEY_FILE, key))
            return false;
        mSecretKey = key;
    }
    return mStorage.write(STORE_FILE, seal(Url::writeQuery({mEntries.begin(), mEntries.end()}), mSecretKey));
}

void KeyStore::setAside() {
    std::string folder;
    // Takes the first free number: if "keystore-damaged-1" exists, it becomes
    // "keystore-damaged-2". Earlier damaged stores are left as they are.
    for (int number = 1; folder.empty() || mStorage.exists(folder); ++number)
        folder = "keystore-damaged-" + std::to_string(number);
    const std::filesystem::path place = mStorage.pathOf(folder);

    // Should moving fail, the exception stops the game before anything can be overwritten.
    std::filesystem::create_directory(place);
    // The key moves along, since the store can't be decrypted without it.
    for (const std::string_view file : {STORE_FILE, KEY_FILE}) {
        if (mStorage.exists(file))
            std::filesystem::rename(mStorage.pathOf(file), place / file);
    }
    mDamagedStore = place;
    Log::error("the key store is damaged and was moved to {}", place.string());
}

} // namespace vespry
