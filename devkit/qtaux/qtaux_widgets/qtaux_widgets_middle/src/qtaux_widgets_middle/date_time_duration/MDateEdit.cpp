/*
 * Holds a date and shows it as text, with a picker for changing it. A click on the button builds a
 * DateInputDialog inside a tool widget, and its accepted signal leads back through
 * onDateInputDialogAccepted to setDate, the one place where the date changes. The setters that
 * affect the display call refresh, which rebuilds both text and button state.
 */
#include "qtaux_widgets_middle/date_time_duration/MDateEdit.h"

#include "qtaux_widgets_middle/date_time_duration/impl/DateInputDialog.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_glyphs/Glyphs.h"

#include <QBoxLayout>

MDateEdit::MDateEdit(QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(QString(), this))
    , m_button(new MButton(Glyphs::calendar(), this))
{
    m_button->setButtonStyle(MButtonStyleLight::instance());
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &MButton::clicked, this, &MDateEdit::popupDateInputDialog);

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);
}

void MDateEdit::setDate(const QDate& date)
{
    // Setting the same date again emits nothing, which also stops loops between two edits that
    // follow each other.
    if (date == m_date)
        return;
    m_date = date;
    refresh();
    emit dateChanged(date);
}

// Read when a picker is created, so a picker already open keeps its old range; the date held here
// is not checked against it.
void MDateEdit::setYearRange(int minimum, int maximum)
{
    m_minYear = minimum;
    m_maxYear = maximum;
}

void MDateEdit::setFormat(const QString& format)
{
    if (format == m_format)
        return;
    m_format = format;
    refresh();
}

void MDateEdit::setFormat(QLocale::FormatType format)
{
    // Turns the format into the default locale's pattern now; a later change of locale does not
    // alter the stored pattern.
    setFormat(QLocale().dateFormat(format));
}

void MDateEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refresh();
}

void MDateEdit::refresh()
{
    const QLocale locale;
    if (!m_date.isValid())
        m_label->setText(CommonPhrases::undefined());
    else if (m_format.isEmpty())
        m_label->setText(locale.toString(m_date, QLocale::LongFormat));
    else
        m_label->setText(locale.toString(m_date, m_format));
    m_button->setVisible(!m_readOnly);
}

void MDateEdit::popupDateInputDialog()
{
    const auto createContent = [this]() -> QWidget* {
        auto* dialog = new DateInputDialog(nullptr);
        dialog->setYearRange(m_minYear, m_maxYear);
        const bool usable = m_date.isValid() && m_date <= QDate::currentDate();
        // An invalid or future date is not offered: with tomorrow's date set, the picker starts at
        // 1 January 1990. The date held by the edit stays as it is until the picker is accepted.
        dialog->setDate(usable ? m_date : QDate(1990, 1, 1));
        connect(dialog, &DateInputDialog::accepted, this, &MDateEdit::onDateInputDialogAccepted);
        return dialog;
    };
    // With this in the key, two date edits in one window don't share a picker.
    ToolWidget::popup(createContent, window(), ToolWidgetKey(QStringLiteral("DateInputDialog"), this),
                      ToolWidgetOptions());
}

void MDateEdit::onDateInputDialogAccepted(const QDate& date)
{
    // The edit can turn read-only while its picker is open, as hiding the button does not close
    // the picker.
    if (!m_readOnly)
        setDate(date);
}
