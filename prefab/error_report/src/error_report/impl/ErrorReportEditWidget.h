#pragma once

#include <QWidget>

class MButton;
class QLabel;
class QTextEdit;

namespace error_report_impl {

// Shows a report text for reading and editing, under a header that tells
// what will be sent, with buttons that save the edited text to a file or
// copy it to the clipboard.
class ErrorReportEditWidget : public QWidget
{
    Q_OBJECT
public:
    ErrorReportEditWidget(const QString& text, QWidget* parent);

    void setHeaderVisible(bool isVisible);
    // The text as shown now, with the user's edits.
    QString text() const;
    // Writes the text to the file as UTF-8 (what "Save as..." does once a
    // file is chosen), replacing the file whole; a failure leaves the file
    // as it was, is logged and told in a message box.
    bool saveTo(const QString& fileName);

private:
    void onSaveAsButtonClicked();
    void onCopyButtonClicked();

    QLabel* m_headerLabel;
    QTextEdit* m_textEdit;
    MButton* m_saveButton;
    MButton* m_copyButton;
};

} // namespace error_report_impl
