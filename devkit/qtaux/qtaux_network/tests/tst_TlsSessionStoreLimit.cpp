#include "qtaux_network/tls/impl/TlsSessionStoreLimit.h"

#include "OcTest.h"
#include <QTest>
#include <openssl/ssl.h>

#include <memory>

// Once the limit is installed, the TLS library's store of sessions in a new
// client context holds one session however many are put in, while a server
// context, which looks sessions up there, keeps its whole store.
class tst_TlsSessionStoreLimit : public QObject
{
    Q_OBJECT

private slots:
    void storeOfNewContexts_data()
    {
        QTest::addColumn<bool>("client");
        QTest::addColumn<int>("kept");
        QTest::newRow("client") << true << 1;
        QTest::newRow("server") << false << 5;
    }

    void storeOfNewContexts()
    {
        QFETCH(bool, client);
        QFETCH(int, kept);
        TlsSessionStoreLimit::ensureInstalled();
        TlsSessionStoreLimit::ensureInstalled();
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(
            SSL_CTX_new(client ? TLS_client_method() : TLS_server_method()), &SSL_CTX_free);
        QVERIFY(context);
        for (unsigned char id = 1; id <= 5; ++id) {
            const std::unique_ptr<SSL_SESSION, decltype(&SSL_SESSION_free)> session(SSL_SESSION_new(),
                                                                                    &SSL_SESSION_free);
            const unsigned char sessionId[4] = {id, 0, 0, id};
            QVERIFY(SSL_SESSION_set1_id(session.get(), sessionId, sizeof sessionId));
            QVERIFY(SSL_CTX_add_session(context.get(), session.get()));
        }
        QCOMPARE(int(SSL_CTX_sess_number(context.get())), kept);
    }
};

OC_TEST_GUILESS_MAIN(tst_TlsSessionStoreLimit)
#include "tst_TlsSessionStoreLimit.moc"
