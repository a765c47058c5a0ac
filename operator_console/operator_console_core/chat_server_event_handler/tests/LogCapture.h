#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the log lines written while it exists, as "<level> <text>" with
// the level one of debug, info, warning, critical; restores the previous
// handler when it goes.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }

    ~LogCapture() { qInstallMessageHandler(m_previous); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList takeLines()
    {
        const QStringList taken = lines();
        lines().clear();
        return taken;
    }

private:
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        static const char* const levels[] = {"debug", "warning", "critical", "fatal", "info"};
        lines().append(QString::fromLatin1(levels[type]) + QLatin1Char(' ') + message);
    }

    QtMessageHandler m_previous;
};
