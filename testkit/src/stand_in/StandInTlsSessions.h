#pragma once

// Resumed TLS sessions for the TLS stand-ins of a test process. Once installed,
// every server context the TLS library makes from then on issues session
// tickets under one key kept for the process, so a stand-in resumes a session
// that any stand-in of the process issued (each stand-in connection has a
// context of its own, which would otherwise know no earlier ticket), unless it
// is told to refuse; and the stand-ins' handshakes are counted, full (the
// server's certificate sent) or resumed.
class StandInTlsSessions
{
public:
    // Installs on the first call; later calls return at once. Affects the
    // server contexts made after it.
    static void install();
    // While refusing, a stand-in takes no ticket offered to it and makes a full
    // handshake, issuing new tickets as before.
    static void setRefusing(bool refusing);
    static int fullHandshakes();
    static int resumedHandshakes();
};
