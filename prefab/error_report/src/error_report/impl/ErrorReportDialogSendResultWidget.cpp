/*
 * Builds the page that tells how an upload ended, reading the reply once in the constructor and
 * keeping no pointer to it. The outcome picks the heading and the support link is escaped into the
 * note below it; both then go through the shared header template into one rich-text label.
 * Pressing Ok deletes the page, so a pointer to it held elsewhere must be able to notice that.
 */
#include "error_report/impl/ErrorReportDialogSendResultWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "error_report/impl/ErrorReportPhrases.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QUrl>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportDialogSendResultWidget::ErrorReportDialogSendResultWidget(QNetworkReply* reply,
                                                                     const QUrl& supportChatUrl, QWidget* parent)
    : QWidget(parent)
    , m_messageLabel(new QLabel(this))
    , m_okButton(new MButton(ErrorReportPhrases::ok(), this))
{
    const MPalette* palette = MPalette::fromObject(this);
    // The link sits in a single-quoted attribute: no quote of it may end that early.
    const QString link =
        QString::fromUtf8(supportChatUrl.toEncoded()).replace(QLatin1Char('\''), QStringLiteral("%27")).toHtmlEscaped();
    // Both values are filled in by one arg() call, which does not scan inserted text again. A
    // "%27" in the link would otherwise be taken for a place marker.
    const QString contact = ErrorReportPhrases::contactSupportChat().arg(palette->link().name(), link);
    // The reply must have finished: until then error() still says NoError and the page would
    // report success.
    const QString& heading = reply->error() == QNetworkReply::NoError ? ErrorReportPhrases::errorReportSent()
                                                                      : ErrorReportPhrases::errorWhileSending();
    m_messageLabel->setText(
        ErrorReportPhrases::headerTemplate().arg(QStringLiteral("3"), heading, contact, palette->text(0).name()));
    m_messageLabel->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(12));
    layout->addWidget(m_messageLabel);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The click comes from a child of this page, so deletion waits for the event loop instead of
    // destroying the button inside its own signal.
    connect(m_okButton, &MButton::clicked, this, &QObject::deleteLater);
}

} // namespace error_report_impl
