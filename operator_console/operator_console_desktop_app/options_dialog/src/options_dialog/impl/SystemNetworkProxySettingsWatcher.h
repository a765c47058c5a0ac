#pragma once

#include <QNetworkProxy>
#include <QObject>

class QTimer;

namespace options_dialog_impl {

// Which proxy the system gives for plain and for secure requests to the
// service's web site, asked again every 5 s while started. The system's
// answer can take tens of milliseconds (its first answer over a hundred), so
// every query runs on the worker pool and its answer is taken on the GUI
// thread.
class SystemNetworkProxySettingsWatcher : public QObject
{
    Q_OBJECT

public:
    // Asks the system at once; no answer is known until that query returns.
    explicit SystemNetworkProxySettingsWatcher(QObject* parent);

    void start();
    void stop();
    bool isRunning() const;
    QTimer* timer() const { return m_timer; }

    // Whether an answer has arrived yet.
    bool hasAnswer() const { return m_hasAnswer; }
    // Whether a query is still out.
    bool isQuerying() const { return m_isQuerying; }
    const QNetworkProxy& httpProxy() const { return m_httpProxy; }
    const QNetworkProxy& httpsProxy() const { return m_httpsProxy; }
    // "No Proxy", "host:port - same for HTTP and HTTPS" or "HTTP: ..., HTTPS: ...".
    QString displayText() const;

    // The system's proxies for the web site over HTTP and over HTTPS; either
    // is a NoProxy value when the system names none.
    static void querySystemProxies(QNetworkProxy* httpProxy, QNetworkProxy* httpsProxy);
    static QString proxyText(const QNetworkProxy& proxy);

signals:
    // A query gave an answer different from the last one.
    void changed();

public slots:
    // Starts a query unless one is still running.
    void service();

private:
    void onAnswer(const QNetworkProxy& httpProxy, const QNetworkProxy& httpsProxy);

    QNetworkProxy m_httpProxy;
    QNetworkProxy m_httpsProxy;
    QTimer* m_timer;
    bool m_hasAnswer = false;
    bool m_isQuerying = false;
};

} // namespace options_dialog_impl
