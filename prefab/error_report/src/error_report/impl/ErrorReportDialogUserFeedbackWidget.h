#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

namespace error_report_impl {

// The operator's own words for the error report: a heading that asks for
// comments and steps to reproduce, over a plain text box.
class UserFeedbackWidget : public QWidget
{
public:
    explicit UserFeedbackWidget(QWidget* parent);

    // The box's content as plain text.
    QString text() const;
    QTextEdit* textEdit() const { return m_textEdit; }

private:
    QLabel* m_headingLabel;
    QTextEdit* m_textEdit;
};

} // namespace error_report_impl
