#pragma once

#include "stand_in/StandInHttpServer.h"
#include "tls/TestCertificates.h"

// The throw-away certificates of this test process: made on first use for
// 127.0.0.1, with their CA trusted in Qt's default TLS configuration.
const TestCertificates &sharedTestCertificates();

// A stand-in server listening on 127.0.0.1 over TLS with the shared
// certificates, or null (with a warning) when the certificates cannot be made
// or it cannot listen.
StandInHttpServer *startTlsStandIn(QObject *parent);

// A TLS stand-in for the account web API: started as above, answering "{}"
// by default, with the web API's endpoint variable pointing at it. Set
// before anything reads the endpoints.
StandInHttpServer *startWebApiStandIn(QObject *parent);

// Forgets what the web API stand-in received and has it answer "{}" by
// default again: a test's init().
void resetWebApiStandIn(StandInHttpServer *server);
