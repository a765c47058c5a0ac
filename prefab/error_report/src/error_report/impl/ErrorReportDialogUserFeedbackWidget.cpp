/*
 * Asks for the user's comments under a heading made from the shared header template, and hands
 * them out as plain text read from the editor at each call.
 */
#include "error_report/impl/ErrorReportDialogUserFeedbackWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "error_report/impl/ErrorReportPhrases.h"
#include "qtaux_gui/MPalette.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace error_report_impl {

UserFeedbackWidget::UserFeedbackWidget(QWidget* parent)
    : QWidget(parent)
    , m_headingLabel(new QLabel(this))
    , m_textEdit(new QTextEdit(this))
{
    // Level 3 with the note in red; the colour is written into the HTML now, so a later palette
    // change does not reach it.
    m_headingLabel->setText(ErrorReportPhrases::headerTemplate().arg(
        QStringLiteral("3"), ErrorReportPhrases::enterComments(), ErrorReportPhrases::howToReproduce(),
        MPalette::fromObject(this)->red().name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(12));
    layout->addWidget(m_headingLabel);
    layout->addWidget(m_textEdit);
}

QString UserFeedbackWidget::text() const
{
    // The editor accepts rich text by default, so pasted formatting is dropped here and only the
    // characters remain.
    return m_textEdit->toPlainText();
}

} // namespace error_report_impl
