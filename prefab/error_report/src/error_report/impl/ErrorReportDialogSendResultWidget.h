#pragma once

#include <QWidget>

class MButton;
class QLabel;
class QNetworkReply;
class QUrl;

namespace error_report_impl {

// What became of an error report upload: sent or failed, and in both cases a
// link to the support chat; Ok deletes the page.
class ErrorReportDialogSendResultWidget : public QWidget
{
public:
    ErrorReportDialogSendResultWidget(QNetworkReply* reply, const QUrl& supportChatUrl, QWidget* parent);

    QLabel* messageLabel() const { return m_messageLabel; }
    MButton* okButton() const { return m_okButton; }

private:
    QLabel* m_messageLabel;
    MButton* m_okButton;
};

} // namespace error_report_impl
