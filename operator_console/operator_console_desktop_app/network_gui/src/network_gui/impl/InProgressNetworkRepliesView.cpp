/*
 * Lists the requests in flight in a text browser stripped of frame, scroll bars and background, so
 * that it looks like a plain label. Each changed signal replaces the text and then fits the
 * browser's maximum height to it.
 */
#include "network_gui/impl/InProgressNetworkRepliesView.h"

#include "network_core/NetworkDiagnostics.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace network_gui_impl {

InProgressNetworkRepliesView::InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" In Progress Network Replies "), parent)
    , m_diagnostics(diagnostics)
    , m_textBrowser(new QTextBrowser(this))
{
    // Without wrapping a long URL stays on one line, so the height depends on the number of
    // requests and not on the window's width.
    m_textBrowser->setWordWrapMode(QTextOption::NoWrap);
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setFrameStyle(QFrame::NoFrame);
    m_textBrowser->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textBrowser);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, [this] { updateContent(); });
    updateContent();
}

void InProgressNetworkRepliesView::updateContent()
{
    // URLs are shown as text: a request's address never becomes markup.
    QStringList lines;
    for (const QString& url : m_diagnostics->inProgressNetworkReplies())
        lines.append(url.toHtmlEscaped());
    m_textBrowser->setHtml(lines.join(QStringLiteral("<br/>")));
    // Measured only after setHtml(), so the height is that of the new text. The width is opened up
    // again because only the height is to be limited.
    QSize size = m_textBrowser->document()->size().toSize();
    size.setWidth(QWIDGETSIZE_MAX);
    m_textBrowser->setMaximumSize(size);
}

} // namespace network_gui_impl
