/*
 * Declares the crash window behind CrashReportDialog: it wraps one edit widget, a Qt child freed
 * with the dialog, and fixes the window's preferred size.
 */
#pragma once

#include "error_report/CrashReportDialog.h"

namespace error_report_impl {

class ErrorReportEditWidget;

class CrashReportDialogImpl : public CrashReportDialog
{
    Q_OBJECT
public:
    CrashReportDialogImpl(const QString& text, QWidget* parent);

    ErrorReportEditWidget* editWidget() const { return m_editWidget; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    ErrorReportEditWidget* m_editWidget;
};

} // namespace error_report_impl
