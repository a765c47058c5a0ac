/*
 * Shows the dialog's main heading, one level above those of the parts below it, with the promise
 * of confidentiality as its note.
 */
#include "error_report_impl/ErrorReportDialogHeaderWidget.h"

#include "ErrorReportPhrases.h"
#include "MPalette.h"

namespace error_report_impl {

HeaderWidget::HeaderWidget(QWidget* parent)
    : QLabel(parent)
{
    // The palette's red is fixed in the HTML at construction.
    setText(ErrorReportPhrases::headerTemplate().arg(QStringLiteral("2"), ErrorReportPhrases::helpUsImprove(),
                                                     ErrorReportPhrases::confidential(),
                                                     MPalette::fromObject(this)->red().name()));
}

} // namespace error_report_impl
