/*
 * Shows a report in an editor and lets the user save or copy it. The editor holds the only copy of
 * the text, and both buttons read it through text(), so edits are included whichever way it
 * leaves. Saving runs from the file dialog to saveTo(), which writes the file and tells of a
 * failure. Modal dialogs run in between, and the widget may be deleted while one is open.
 */
#include "error_report/impl/ErrorReportEditWidget.h"

#include "application_logger/ApplicationLogger.h"
#include "qtaux_gui/DpiInfo.h"
#include "error_report/impl/ErrorReportPhrases.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/misc/FileUtil.h"
#include "qtaux_widgets_base/common/ModalDialog.h"
#include "qtaux_widgets_base/common/PaletteMessageBox.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportEditWidget::ErrorReportEditWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_headerLabel(new QLabel(this))
    , m_textEdit(new QTextEdit(this))
    , m_saveButton(new MButton(Glyphs::saveFile(), ErrorReportPhrases::saveAs(), this))
    , m_copyButton(new MButton(Glyphs::paperClip(), ErrorReportPhrases::copyToClipboard(), this))
{
    m_headerLabel->setText(ErrorReportPhrases::headerTemplate().arg(
        QStringLiteral("3"), ErrorReportPhrases::technicalInformation(),
        ErrorReportPhrases::leaveFieldBlank(), MPalette::fromObject(this)->red().name()));

    m_textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tabs are as wide as four blanks of the editor's font: a blank of 4 pixels gives stops every
    // 16. The width is measured once, so a font set later needs it computed again.
    m_textEdit->setTabStopDistance(4 * QFontMetricsF(m_textEdit->font()).horizontalAdvance(QLatin1Char(' ')));
    // The report carries log lines with outside text: always plain text.
    m_textEdit->setPlainText(text);

    m_saveButton->setToolTip(ErrorReportPhrases::saveAs());
    m_copyButton->setToolTip(ErrorReportPhrases::copyToClipboard());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(12));
    layout->addWidget(m_headerLabel);
    layout->addWidget(m_textEdit);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    // This aligns the row as a whole within the column, so it takes its hinted width at the right
    // edge instead of stretching.
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    layout->addLayout(buttons);

    connect(m_saveButton, &MButton::clicked, this, &ErrorReportEditWidget::onSaveAsButtonClicked);
    connect(m_copyButton, &MButton::clicked, this, &ErrorReportEditWidget::onCopyButtonClicked);
}

// Hides the header label only; the editor and both buttons stay usable.
void ErrorReportEditWidget::setHeaderVisible(bool isVisible)
{
    m_headerLabel->setVisible(isVisible);
}

QString ErrorReportEditWidget::text() const
{
    return m_textEdit->toPlainText();
}

void ErrorReportEditWidget::onSaveAsButtonClicked()
{
    // Proposes a file in the home folder under the name the logger gives crash reports, with the
    // platform's separators.
    const QString proposed = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/')
        + ApplicationLogger::instance()->makeCrashReportFileName());
    // The report's window may go while the dialog is open (closed with its
    // main window), taking this along.
    const QString fileName = ModalDialog::getSaveFileName(this, this, ErrorReportPhrases::saveErrorReport(), proposed,
                                                          ErrorReportPhrases::textFiles() + QLatin1String(" (*.log *.txt)"));
    // Empty means that no file was chosen. As saveTo() reads the editor, the code also relies on
    // getting an empty name when this widget was deleted during the dialog.
    if (fileName.isEmpty())
        return;
    saveTo(fileName);
}

bool ErrorReportEditWidget::saveTo(const QString& fileName)
{
    // Written aside and put in place whole: a save that fails (a full disk)
    // leaves a report saved there before as it was.
    QString error;
    // The text is read at this moment, after the file dialog has closed, and encoded as UTF-8
    // whatever the system's locale.
    if (FileUtil::replaceAll(fileName, text().toUtf8(), &error))
        return true;
    // One arg() call fills both markers, so a file name that contains "%2" is logged as it stands.
    qCritical().noquote() << QStringLiteral("Cannot save the error report to %1: %2").arg(fileName, error);
    // The name is the user's own choice, shown as it is typed.
    const QString message = ErrorReportPhrases::errorReportCouldNotBeSaved().arg(QDir::toNativeSeparators(fileName));
    // The box shows HTML, so the finished message is escaped as a whole: a file named "a<b>.log"
    // appears with its brackets.
    PaletteMessageBox::exec(QMessageBox::Warning, ErrorReportPhrases::saveErrorReport(),
                            QStringLiteral("<p>") + message.toHtmlEscaped() + QStringLiteral("</p>"), this, this);
    // Only a constant is returned after the box, so nothing here needs the widget to have outlived
    // it.
    return false;
}

void ErrorReportEditWidget::onCopyButtonClicked()
{
    // Takes the whole text, not just the part marked in the editor, and puts it on the ordinary
    // clipboard rather than the X11 mouse selection.
    QGuiApplication::clipboard()->setText(text(), QClipboard::Clipboard);
}

} // namespace error_report_impl
