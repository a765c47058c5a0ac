/*
 * Shows "edited: " with the local time of the edit; bind fills the label, may be called again for
 * changed data, and hides the label when the edit time is 0.
 */
#include "impl/TextMessageEditedTimeWidget.h"

#include "FontUtil.h"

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
    if (m_data.m_editedUtcMillis == 0) {
        hide();
        return;
    }
    // fromMSecsSinceEpoch turns the UTC value into local time; the day is dropped, so 23:50 looks
    // the same for today and yesterday.
    const QTime time = QDateTime::fromMSecsSinceEpoch(m_data.m_editedUtcMillis).time();
    setText(QStringLiteral("edited: ") + QLocale().toString(time, QLocale::ShortFormat));
    // Shown again only after an explicit hide; a fresh child shows with its parent.
    if (testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden())
        show();
}

} // namespace text_message_pane_impl
