/*
 * Runs an error report from form to result page inside one dialog. The constructor fills the form;
 * a click on the submit button checks the address, covers the window with an overlay, packs both
 * text fields into a form body and posts it. When the reply finishes, with success or an error,
 * the form is hidden for good and a result page made from the reply takes its place. The
 * destruction of that page accepts the dialog, which ends the run.
 */
#include "error_report/impl/ErrorReportDialogImpl.h"

#include "error_report/impl/ErrorReportDialogHeaderWidget.h"
#include "error_report/impl/ErrorReportDialogSendResultWidget.h"
#include "error_report/impl/ErrorReportDialogUserFeedbackWidget.h"
#include "error_report/impl/ErrorReportEditWidget.h"

#include "application_logger/ApplicationLogger.h"
#include "qtaux_gui/DpiInfo.h"
#include "error_report/impl/ErrorReportPhrases.h"
#include "error_report/impl/ErrorReportTextBuilder.h"
#include "qtaux_gui/MPalette.h"
#include "error_report/impl/SystemInformationText.h"
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportDialogImpl::ErrorReportDialogImpl(const QUrl& uploadUrl, const QUrl& supportChatUrl,
                                             const QString& textPrefix, QWidget* parent)
    : ErrorReportDialog(parent)
    , m_uploadUrl(uploadUrl)
    , m_supportChatUrl(supportChatUrl)
    , m_textPrefix(textPrefix)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint switches off the default decorations, so only the listed ones appear:
    // title, system menu and close button, but none to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ErrorReportPhrases::errorReport());
    new MPaletteWatcher(MPalette::fromObject(parent), this);

    m_headerWidget = new HeaderWidget(this);
    m_feedbackWidget = new UserFeedbackWidget(this);
    // Gathered once, here: what the operator reads and edits is the text that is sent, not a fresh
    // copy.
    m_editWidget = new ErrorReportEditWidget(m_textPrefix + SystemInformationText::build(), this);
    // The log files may hold what the operator does not want to hand over:
    // they go along only when the operator ticks the box.
    m_logFilesCheckBox = new MCheckBox(ErrorReportPhrases::sendLogFilesContent(), this);
    m_logFilesCheckBox->setChecked(false);
    m_submitButton = new MButton(ErrorReportPhrases::submitInformation(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(DpiInfo(this).scaledY(12));
    layout->addWidget(m_headerWidget, 0);
    // Spare height is shared 1 to 4 between the comment and the technical text, roughly 100 and
    // 400 of 500 pixels; the rows with 0 get none.
    layout->addWidget(m_feedbackWidget, 1);
    layout->addWidget(m_editWidget, 4);
    layout->addWidget(m_logFilesCheckBox, 0);
    layout->addStretch(0);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_submitButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow, 0);

    connect(m_submitButton, &MButton::clicked, this, &ErrorReportDialogImpl::onSubmitButtonClicked);
    WidgetUtil::fitIntoAvailableScreenArea(this);
}

ErrorReportDialogImpl::~ErrorReportDialogImpl()
{
    // The result page dies with the dialog; its end must not accept a dialog
    // that is half destroyed.
    if (m_resultWidget)
        disconnect(m_resultWidget, nullptr, this, nullptr);
}

QSize ErrorReportDialogImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(550, 640));
}

QSize ErrorReportDialogImpl::minimumSizeHint() const
{
    return sizeHint();
}

QString ErrorReportDialogImpl::technicalInformationText() const
{
    const QString text = m_editWidget->text();
    if (!m_logFilesCheckBox->isChecked())
        return text;
    const QFileInfoList logFiles = ApplicationLogger::instance()->logFiles();
    if (logFiles.isEmpty())
        return text;
    // Counted back from the moment of sending, not from the opening of the dialog.
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-1);
    ErrorReportTextBuilder builder;
    builder.add(text);
    builder.addSection(QStringLiteral("Log Files"));
    // The logger lists the oldest first.
    for (qsizetype i = logFiles.size() - 1; i >= 0; --i) {
        const QFileInfo& info = logFiles.at(i);
        // Walking from the newest file back, the first one older than a day ends the search, as
        // those left are older still.
        if (info.lastModified() < cutOff)
            break;
        // Adds the file's bytes to the characters collected so far. UTF-8 never decodes to more
        // characters than it has bytes ("ü" is two bytes, one character), so the estimate errs on
        // the high side. Stopping here, instead of trying smaller older files, favours the most
        // recent logs. The operator's own text counts too but is never cut.
        if (builder.text().size() + info.size() > kMaxReportTextLength)
            break;
        QFile file(info.absoluteFilePath());
        // A file that cannot be opened is left out, and the next older one gets its turn.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        builder.addItem(QStringLiteral("----------Log file"), info.fileName());
        builder.addItem(QString(), QString::fromUtf8(file.readAll()));
    }
    builder.addBreak();
    return builder.text();
}

// Encoding also keeps an "&" in the text from starting a new field: "a+b & c" becomes
// "a%2Bb%20%26%20c".
QByteArray ErrorReportDialogImpl::formBody() const
{
    // Every character outside the unreserved set is percent-encoded, "+"
    // too: a form decoder reads a bare "+" as a blank.
    return QByteArrayLiteral("additional-info=") + QUrl::toPercentEncoding(m_feedbackWidget->text())
        + QByteArrayLiteral("&windows-console-log=") + QUrl::toPercentEncoding(technicalInformationText());
}

void ErrorReportDialogImpl::onSubmitButtonClicked()
{
    // The report carries the account and the machine's details: it goes
    // over TLS or not at all.
    if (!m_uploadUrl.isValid() || m_uploadUrl.scheme() != QLatin1String("https")) {
        qWarning() << "The error report is not sent to an address other than https:" << m_uploadUrl.toString();
        return;
    }

    auto* sendingLabel = new QLabel(QStringLiteral("<h2>") + ErrorReportPhrases::sendingErrorReport()
                                    + QStringLiteral("</h2>"));
    OverlayWidget::showOverlay(sendingLabel, window());
    // The overlay is reached through the label's new parents; if none is an OverlayWidget, the
    // loop ends without changing anything.
    for (QObject* ancestor = sendingLabel->parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            // Nothing cancels the upload once it runs.
            overlay->setCloseButtonVisible(false);
            overlay->setCloseOnEscape(false);
            break;
        }
    }

    CaCertificateLoader::ensureLoaded();
    // Has no parent, so that closing the dialog during the upload does not abort it; the finished
    // signal frees the manager later.
    auto* manager = new QNetworkAccessManager;
    QNetworkRequest request(m_uploadUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The answer as it is sent, so that its bound counts every byte of it.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = manager->post(request, formBody());
    NetworkReplySizeLimit::watch(reply, kMaxReplyBytes);
    // Slots run in the order of connection, and deleteLater() waits for the event loop: the
    // handler still gets a live reply, but the result page must not use it afterwards.
    connect(reply, &QNetworkReply::finished, this, &ErrorReportDialogImpl::onNetworkReplyFinished);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
}

void ErrorReportDialogImpl::onNetworkReplyFinished()
{
    // Null when the slot is called other than by a reply's signal.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Listed before the result page is created, or the page would be hidden along with the form.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        child->hide();
    m_resultWidget = new ErrorReportDialogSendResultWidget(reply, m_supportChatUrl, this);
    connect(m_resultWidget, &QObject::destroyed, this, &QDialog::accept);
    // A widget accepts no second layout while it has one. Deleting the old one leaves the form's
    // widgets alive as hidden children of the dialog.
    delete layout();
    auto* resultLayout = new QVBoxLayout(this);
    resultLayout->setAlignment(Qt::AlignCenter);
    resultLayout->addWidget(m_resultWidget);
    // A layout shows a new child only on a later turn of the event loop; the
    // result belongs on screen together with the hidden form's going.
    m_resultWidget->show();
}

ErrorReportDialogSendResultWidget* ErrorReportDialogImpl::resultWidget() const
{
    return m_resultWidget;
}

} // namespace error_report_impl
