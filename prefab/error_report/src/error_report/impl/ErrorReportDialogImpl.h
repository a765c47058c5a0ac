#pragma once

#include "error_report/ErrorReportDialog.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>

class MButton;
class MCheckBox;

namespace error_report_impl {

class ErrorReportDialogSendResultWidget;
class ErrorReportEditWidget;
class HeaderWidget;
class UserFeedbackWidget;

class ErrorReportDialogImpl : public ErrorReportDialog
{
public:
    // Log files go along only while the report text stays below this size.
    static constexpr qint64 kMaxReportTextLength = 10485760;
    // The endpoint's answer is a word of thanks; a longer one is an error.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;

    ErrorReportDialogImpl(const QUrl& uploadUrl, const QUrl& supportChatUrl, const QString& textPrefix,
                          QWidget* parent);
    ~ErrorReportDialogImpl() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The editor's text and, when the box is ticked, the log files changed
    // within the last day, newest first.
    QString technicalInformationText() const;
    // The form as posted: every value fully percent-encoded, "+" included.
    QByteArray formBody() const;

    UserFeedbackWidget* feedbackWidget() const { return m_feedbackWidget; }
    ErrorReportEditWidget* editWidget() const { return m_editWidget; }
    MCheckBox* logFilesCheckBox() const { return m_logFilesCheckBox; }
    MButton* submitButton() const { return m_submitButton; }
    // The page shown once the upload ended, or null.
    ErrorReportDialogSendResultWidget* resultWidget() const;

private:
    void onSubmitButtonClicked();
    void onNetworkReplyFinished();

    QUrl m_uploadUrl;
    QUrl m_supportChatUrl;
    QString m_textPrefix;
    HeaderWidget* m_headerWidget;
    UserFeedbackWidget* m_feedbackWidget;
    ErrorReportEditWidget* m_editWidget;
    MCheckBox* m_logFilesCheckBox;
    MButton* m_submitButton;
    QPointer<ErrorReportDialogSendResultWidget> m_resultWidget;
};

} // namespace error_report_impl
