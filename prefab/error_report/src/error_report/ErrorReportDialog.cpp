/*
 * Keeps callers apart from the implementation: create() builds an ErrorReportDialogImpl but
 * returns it as the base class, not yet shown.
 */
#include "error_report/ErrorReportDialog.h"

#include "error_report/impl/ErrorReportDialogImpl.h"

ErrorReportDialog::ErrorReportDialog(QWidget* parent)
    : QDialog(parent)
{
}

ErrorReportDialog* ErrorReportDialog::create(const QUrl& uploadUrl, const QUrl& supportChatUrl,
                                             const QString& textPrefix, QWidget* parent)
{
    return new error_report_impl::ErrorReportDialogImpl(uploadUrl, supportChatUrl, textPrefix, parent);
}
