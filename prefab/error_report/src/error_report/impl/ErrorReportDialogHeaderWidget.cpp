/*
 * Fills the shared heading template once, in the constructor.
 */
#include "error_report/impl/ErrorReportDialogHeaderWidget.h"

#include "error_report/impl/ErrorReportPhrases.h"
#include "qtaux_gui/MPalette.h"

namespace error_report_impl {

HeaderWidget::HeaderWidget(QWidget* parent)
    : QLabel(parent)
{
    // The level is passed as a string because this form of arg() takes strings only and replaces
    // all four places in one pass.
    setText(ErrorReportPhrases::headerTemplate().arg(QStringLiteral("2"), ErrorReportPhrases::helpUsImprove(),
                                                     ErrorReportPhrases::confidential(),
                                                     MPalette::fromObject(this)->red().name()));
}

} // namespace error_report_impl
