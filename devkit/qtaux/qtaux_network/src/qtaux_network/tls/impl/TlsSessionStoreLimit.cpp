#include "qtaux_network/tls/impl/TlsSessionStoreLimit.h"

#include <QDebug>
#include <openssl/ssl.h>

#include <mutex>

namespace tls_session_store_limit_cpp {

// Called by the TLS library for every context it makes, once the context has
// its defaults and before its maker sets it up.
void limitNewContext(void *parent, void *, CRYPTO_EX_DATA *, int, long, void *)
{
    auto *context = static_cast<SSL_CTX *>(parent);
    // A server looks sessions up in its store; its contexts keep theirs.
    if (SSL_CTX_get_ssl_method(context) == TLS_client_method())
        SSL_CTX_sess_set_cache_size(context, 1);
}

void install()
{
    if (SSL_CTX_get_ex_new_index(0, nullptr, limitNewContext, nullptr, nullptr) < 0)
        qCritical() << "Cannot limit the TLS library's store of client sessions.";
}

} // namespace tls_session_store_limit_cpp

void TlsSessionStoreLimit::ensureInstalled()
{
    static std::once_flag installed;
    std::call_once(installed, &tls_session_store_limit_cpp::install);
}
