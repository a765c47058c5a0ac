/*
 * Lets the TLS servers of one process resume each other's sessions and counts their handshakes by
 * kind. install() makes one random key and registers a hook that OpenSSL runs for each SSL_CTX
 * created afterwards. The hook gives server contexts two callbacks: one protects and opens tickets
 * with the shared key, the other counts handshake messages as they are sent. The public functions
 * only set or read the atomics that these callbacks use.
 */
#include "stand_in/StandInTlsSessions.h"

#include <QDebug>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace stand_in_tls_sessions_cpp {

// The process's ticket key: its name, then the key of the tickets' MAC and
// the key of their cipher.
constexpr int kNameBytes = 16;
constexpr int kMacKeyBytes = 32;
constexpr int kCipherKeyBytes = 32;
// 80 bytes in all: the name starts at 0, the MAC key at 16 and the cipher key at 48.
unsigned char g_key[kNameBytes + kMacKeyBytes + kCipherKeyBytes];
std::atomic<bool> g_refusing{false};
std::atomic<int> g_serverHellos{0};
std::atomic<int> g_certificates{0};

// OpenSSL calls this both to issue a ticket (encrypt set) and to open one a client offers. It
// prepares the cipher and MAC contexts and returns 1 to go on, 0 to ignore the ticket or -1 on an
// error.
int ticketKey(SSL *, unsigned char *name, unsigned char *iv, EVP_CIPHER_CTX *cipher, EVP_MAC_CTX *mac, int encrypt)
{
    const unsigned char *macKey = g_key + kNameBytes;
    const unsigned char *cipherKey = macKey + kMacKeyBytes;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_MAC_PARAM_KEY, const_cast<unsigned char *>(macKey), kMacKeyBytes),
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char *>("SHA256"), 0),
        OSSL_PARAM_construct_end()};
    if (encrypt) {
        std::memcpy(name, g_key, kNameBytes);
        if (RAND_bytes(iv, EVP_CIPHER_get_iv_length(EVP_aes_256_cbc())) <= 0
            || !EVP_EncryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, cipherKey, iv))
            return -1;
    } else {
        if (g_refusing || std::memcmp(name, g_key, kNameBytes) != 0)
            return 0; // not ours: a full handshake
        if (!EVP_DecryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, cipherKey, iv))
            return -1;
    }
    return EVP_MAC_CTX_set_params(mac, params) ? 1 : -1;
}

// The callback sees traffic in both directions, so anything not written by this side is skipped.
// The first byte of a handshake message is its type.
void countMessage(int written, int, int contentType, const void *buffer, size_t length, SSL *, void *)
{
    if (!written || contentType != SSL3_RT_HANDSHAKE || length == 0)
        return;
    const int type = static_cast<const unsigned char *>(buffer)[0];
    if (type == SSL3_MT_SERVER_HELLO)
        ++g_serverHellos;
    else if (type == SSL3_MT_CERTIFICATE)
        ++g_certificates;
}

// Called for every context the TLS library makes, before its maker sets it
// up; Qt sets neither of these for a server.
void setUpNewContext(void *parent, void *, CRYPTO_EX_DATA *, int, long, void *)
{
    auto *context = static_cast<SSL_CTX *>(parent);
    if (SSL_CTX_get_ssl_method(context) != TLS_server_method())
        return;
    SSL_CTX_set_tlsext_ticket_key_evp_cb(context, ticketKey);
    SSL_CTX_set_msg_callback(context, countMessage);
}

void install()
{
    // The key is filled before the hook is registered, so no context can issue tickets under a key
    // that is still all zeros. If filling fails, the hook is not registered at all.
    if (RAND_bytes(g_key, sizeof g_key) <= 0
        || SSL_CTX_get_ex_new_index(0, nullptr, setUpNewContext, nullptr, nullptr) < 0)
        qWarning() << "Cannot set up resumed TLS sessions for the stand-ins.";
}

} // namespace stand_in_tls_sessions_cpp

void StandInTlsSessions::install()
{
    // A second run would replace the key, and tickets already issued would no longer match.
    static std::once_flag installed;
    std::call_once(installed, &stand_in_tls_sessions_cpp::install);
}

void StandInTlsSessions::setRefusing(bool refusing)
{
    stand_in_tls_sessions_cpp::g_refusing = refusing;
}

int StandInTlsSessions::fullHandshakes()
{
    return stand_in_tls_sessions_cpp::g_certificates;
}

int StandInTlsSessions::resumedHandshakes()
{
    using namespace stand_in_tls_sessions_cpp;
    // A resumed handshake has a ServerHello but no certificate message: 5 hellos and 2
    // certificates give 3. Nothing here resets the counters, so compare values taken before and
    // after a step.
    return g_serverHellos - g_certificates;
}
