#pragma once

#include <QDialog>

class QUrl;

// The operator's report about a problem with the console: a comment, the
// editable technical information and, when ticked, the recent log files,
// posted as a web form to the error-report endpoint over https; then a page
// that says whether the report arrived and links the support chat. Shown
// modally with exec(); deletes itself when closed.
class ErrorReportDialog : public QDialog
{
    Q_OBJECT

public:
    // uploadUrl: the error-report endpoint, https only. supportChatUrl: the
    // support chat page. textPrefix: put before the system information.
    static ErrorReportDialog* create(const QUrl& uploadUrl, const QUrl& supportChatUrl, const QString& textPrefix,
                                     QWidget* parent);

protected:
    explicit ErrorReportDialog(QWidget* parent);
};
