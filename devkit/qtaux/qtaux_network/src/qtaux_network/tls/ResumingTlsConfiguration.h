#pragma once

#include <QSslConfiguration>

// The TLS configuration for requests that share a connection object Qt keeps
// between them: the default configuration, with the program's CA set loaded,
// under which the object's TLS context keeps the session of the last
// connection whose handshake passed Qt's checks (peer name, chain, the CA
// set) and offers it to the object's next connection, which then resumes it
// where the server agrees (a TLS 1.2 session ticket or id) without the
// server's certificate coming again. A server that does not resume gets a
// full handshake with its certificate checked. The object serves one scheme,
// host, port and peer name, so a session goes to the server it was made with
// only. The session is never turned into bytes (no persistence): it lives in
// the TLS library's memory only, one per context, and the library's own store
// of client sessions is limited before the context is made
// (TlsSessionStoreLimit).
//
// Qt 6.4 keeps the session at the end of the handshake, before a TLS 1.3
// server sends its tickets, so a TLS 1.3 connection keeps a session that
// cannot be resumed: there every connection makes a full, checked handshake.
QSslConfiguration resumingTlsConfiguration();
