/*
 * Shows the local time at which a message was edited, without the date, and hides itself when
 * there was no edit; bind() may be called again for another message.
 */
#include "text_message_pane/impl/TextMessageEditedTimeWidget.h"

#include "qtaux_gui/FontUtil.h"

#include <QDateTime>
#include <QLocale>

namespace text_message_pane_impl {

TextMessageEditedTimeWidget::TextMessageEditedTimeWidget(const TextMessageWidgetData& data, QWidget* parent)
    : MLabel(parent)
{
    FontUtil::stepFontSize(-1, this);
    setElided(false);
    setTextContrastLevel(2);
    bind(data);
}

void TextMessageEditedTimeWidget::bind(const TextMessageWidgetData& data)
{
    m_data = data;
    // Hidden explicitly, as a widget bound again may still show the previous message's time.
    if (m_data.m_editedUtcMillis == 0) {
        hide();
        return;
    }
    const QTime time = QDateTime::fromMSecsSinceEpoch(m_data.m_editedUtcMillis).time();
    setText(QStringLiteral("edited: ") + QLocale().toString(time, QLocale::ShortFormat));
    // Shown with its message; never made a window of its own.
    if (parentWidget())
        show();
}

} // namespace text_message_pane_impl
