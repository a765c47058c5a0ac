#include "stand_in/TlsStandIn.h"

#include <QDebug>

const TestCertificates &sharedTestCertificates()
{
    static const TestCertificates certificates;
    // Being a static too, this runs once, after the certificates it reads are constructed, so the
    // CA is added a single time.
    static const bool trusted = [] {
        if (!certificates.isValid()) {
            qWarning() << "Cannot make test certificates:" << certificates.errorText();
            return false;
        }
        certificates.trustInDefaultConfiguration();
        return true;
    }();
    Q_UNUSED(trusted);
    return certificates;
}

StandInHttpServer *startTlsStandIn(QObject *parent)
{
    const TestCertificates &certificates = sharedTestCertificates();
    if (!certificates.isValid())
        return nullptr;
    auto *server = new StandInHttpServer(parent);
    server->setTlsConfiguration(certificates.serverConfiguration());
    if (!server->listenOnLoopback()) {
        qWarning() << "Cannot listen on 127.0.0.1:" << server->errorString();
        delete server;
        return nullptr;
    }
    return server;
}

StandInHttpServer *startWebApiStandIn(QObject *parent)
{
    StandInHttpServer *server = startTlsStandIn(parent);
    if (!server)
        return nullptr;
    resetWebApiStandIn(server);
    // The URL contains the port, so it can be published only once the server is listening.
    qputenv("OC_WEB_API_BASE_URL", server->baseUrl().toLatin1());
    return server;
}

void resetWebApiStandIn(StandInHttpServer *server)
{
    server->clearRequests();
    server->setDefaultResponse(StandInResponse::reply(200, "{}"));
}
