#pragma once

// Holds the TLS library's own store of client sessions to one session in every
// TLS client context made once it is installed. Qt switches that store on in
// each client context it makes (for its new-session callback) but never reads
// it, since a client resumes only sessions it is handed; left alone, a context
// that a connection object Qt keeps shares across its connections gathers every
// session of every connection (two tickets of some 6 KB each) for two hours.
class TlsSessionStoreLimit
{
public:
    // Installs the limit on its first call, for the contexts made from then
    // on; later calls return at once.
    static void ensureInstalled();
};
