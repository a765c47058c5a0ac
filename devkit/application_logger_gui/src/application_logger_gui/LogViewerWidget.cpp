/*
 * Displays logger events live or, once stopped, a list of log files or a crash report in the same
 * text view. setRunning() connects to and disconnects from the logger, and isRunningChanged()
 * tells the tool bar about it. Both report methods stop the live feed first, so that no new event
 * is appended to what they show.
 */
#include "application_logger_gui/LogViewerWidget.h"

#include "application_logger/ApplicationLogger.h"
#include "application_logger_gui/impl/LogViewerToolBar.h"
#include "application_logger_gui/impl/LoggerGuiPhrases.h"
#include "qtaux_core/misc/FileUtil.h"
#include "qtaux_widgets_base/toast/Toast.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

LogViewerWidget::LogViewerWidget(QWidget* parent)
    : QWidget(parent)
    , m_toolBar(new LogViewerToolBar(this))
    , m_textView(new QTextBrowser(this))
{
    setAutoFillBackground(true);
    setWindowTitle(LoggerGuiPhrases::logViewer());
    m_textView->setTabStopDistance(4 * QFontMetricsF(m_textView->font()).horizontalAdvance(QLatin1Char(' ')));
    m_textView->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_textView);
    // m_isRunning starts as false, so this call passes the equality check and really connects. It
    // comes last because it writes to the text view and its signal updates the tool bar, which has
    // read false until now.
    setRunning(true);
}

void LogViewerWidget::setRunning(bool isRunning)
{
    if (isRunning == m_isRunning)
        return;
    m_isRunning = isRunning;
    ApplicationLogger* logger = ApplicationLogger::instance();
    if (m_isRunning) {
        // The automatic connection type queues events emitted in another thread to this widget's
        // thread, where the text view may be changed.
        connect(logger, &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent,
                Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
        m_textView->append(QStringLiteral("Waiting for new log events..."));
    } else {
        disconnect(logger, &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent);
        m_textView->append(QStringLiteral("Stopped"));
    }
    emit isRunningChanged();
}

void LogViewerWidget::onLogEvent(const LogEvent& logEvent)
{
    // Runs inside the logger's announcement when the GUI thread logged: it
    // logs nothing itself.
    QScrollBar* scrollBar = m_textView->verticalScrollBar();
    // Must be read before append(), which can raise the maximum. At value 500 of 500 the view
    // follows the new event; at 300 of 500 it stays where the user scrolled.
    const bool isAtBottom = scrollBar->maximum() == scrollBar->value();
    m_textView->append(logEvent.html());
    // The scroll bar limits the value to its new maximum.
    if (isAtBottom)
        scrollBar->setValue(INT_MAX);
}

void LogViewerWidget::clear()
{
    m_textView->clear();
}

void LogViewerWidget::showLogFiles()
{
    // Stopping appends "Stopped", so the clear() has to come after it.
    setRunning(false);
    m_textView->clear();
    ApplicationLogger* logger = ApplicationLogger::instance();
    const QFileInfoList files = logger->logFiles();
    if (files.isEmpty()) {
        m_textView->setText(QStringLiteral("No log files reports found in ") + logger->logsDir().absolutePath());
        return;
    }
    QString html;
    for (const QFileInfo& file : files)
        html += file.fileName().toHtmlEscaped() + QLatin1String("<br/>");
    m_textView->setHtml(html);
}

void LogViewerWidget::showLastCrashReport()
{
    setRunning(false);
    m_textView->clear();
    ApplicationLogger* logger = ApplicationLogger::instance();
    const QFileInfoList files = logger->crashReportFiles();
    if (files.isEmpty()) {
        m_textView->setText(QStringLiteral("No crash reports found in ") + logger->crashReportsDir().absolutePath());
        return;
    }
    // The last entry is shown, so the choice depends on the order crashReportFiles() returns. The
    // return above guarantees that there is one.
    const QString path = files.last().absoluteFilePath();
    QByteArray data;
    // The pre element keeps line breaks and spaces, and escaping makes a "<" in the report appear
    // as text.
    if (FileUtil::readAll(path, &data))
        m_textView->setHtml(QLatin1String("<pre>") + QString::fromUtf8(data).toHtmlEscaped() + QLatin1String("</pre>"));
    else
        m_textView->setHtml(QStringLiteral("Cannot read file: ") + path.toHtmlEscaped());
}

void LogViewerWidget::copyAsText()
{
    QGuiApplication::clipboard()->setText(m_textView->toPlainText(), QClipboard::Clipboard);
    Toast::showText(QStringLiteral("Text copied"), this, 2000);
}

QSize LogViewerWidget::sizeHint() const
{
    // A square that grows with the screen's DPI: 96 gives 480, 144 gives 720, and from 288 upwards
    // it stays at 1440.
    const double factor = std::clamp(logicalDpiX() / 96.0, 1.0, 3.0);
    const int side = int(480 * factor);
    return QSize(side, side);
}
