#pragma once

#include <QSslConfiguration>

// The TLS configuration for requests that share a connection object Qt keeps
// between them: the default configuration, with the program's CA set loaded,
// that neither hands a connection's session to the next one nor keeps it, so
// that every connection makes a full handshake with the server's certificate
// checked, as the first connection of a new object does. The object keeps its
// TLS context, so the CA set is not set up again for every connection; the
// TLS library's store of client sessions is limited before the context is
// made (TlsSessionStoreLimit).
QSslConfiguration freshHandshakeConfiguration();
