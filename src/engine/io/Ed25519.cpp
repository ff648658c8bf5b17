/*
 * Wraps OpenSSL's one-shot Ed25519 calls around raw keys. Private keys enter through
 * `ReadPrivateKey`, which checks their size, and the public key is computed from the private one.
 * A failed step in making a key or a signature throws through `Check`, while `Verify` answers
 * false instead.
 */
#include "engine/io/Ed25519.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/io/Owned.h"

namespace orrin::engine::Ed25519 {
namespace {

constexpr size_t k_KeySize = 32;
constexpr size_t k_SignatureSize = 64;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

void Check(int result) {
    if (result != 1) {
        throw Error("An Ed25519 operation failed");
    }
}

Key ReadPrivateKey(std::span<const uint8_t> bytes) {
    if (bytes.size() != k_KeySize) {
        throw FormatError("Not an Ed25519 private key");
    }
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()));
}

} // namespace

KeyPair GenerateKeyPair() {
    Bytes privateKey(k_KeySize);
    // Any 32 random bytes are a private key, so nothing has to be drawn again.
    Check(RAND_priv_bytes(privateKey.data(), k_KeySize));
    return {privateKey, PublicKeyOf(privateKey)};
}

Bytes PublicKeyOf(std::span<const uint8_t> privateKey) {
    Bytes publicKey(k_KeySize);
    size_t size = publicKey.size();
    // `size` goes in as the room in the buffer and comes back as the length written.
    Check(EVP_PKEY_get_raw_public_key(ReadPrivateKey(privateKey).get(), publicKey.data(), &size));
    return publicKey;
}

Bytes Sign(std::span<const uint8_t> privateKey, std::span<const uint8_t> message) {
    const Key key = ReadPrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new());
    Bytes signature(k_SignatureSize);
    size_t size = signature.size();
    // No digest is named, since Ed25519 hashes the message itself and OpenSSL refuses one.
    Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()));
    Check(EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()));
    return signature;
}

bool Verify(std::span<const uint8_t> publicKey, std::span<const uint8_t> message, std::span<const uint8_t> signature) {
    if (publicKey.size() != k_KeySize || signature.size() != k_SignatureSize) {
        return false;
    }
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    const Context context(EVP_MD_CTX_new());
    // Compared with 1, because the library's errors may be negative, which would count as true. A
    // null key, from bytes it would not take, ends the chain first.
    const bool isValid =
        key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
    // A refusal left in the thread's error queue would be blamed on its next TLS call.
    ERR_clear_error();
    return isValid;
}

} // namespace orrin::engine::Ed25519
