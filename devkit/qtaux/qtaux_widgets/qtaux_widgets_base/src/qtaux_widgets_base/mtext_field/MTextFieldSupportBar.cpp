/*
 * Shows one word-wrapped, coloured message that is thrown away and built anew whenever the text or
 * the collapsed state is set. Both setters store their value and go through the same rebuild,
 * which then announces a possibly changed height so that a parent can ask heightForWidth again.
 */
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MTextFieldSupportBar::MTextFieldSupportBar(QWidget* overlay)
    : QWidget(overlay)
{
}

void MTextFieldSupportBar::setMessage(const QString& text, const QColor& color)
{
    m_text = text;
    m_color = color;
    rebuild();
}

void MTextFieldSupportBar::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    rebuild();
}

QColor MTextFieldSupportBar::textColor() const
{
    const MPalette* palette = MPalette::fromObject(this);
    if (!m_color.isValid())
        return palette->text(0);
    return palette->isDark() ? m_color.lighter(120) : m_color.darker(120);
}

void MTextFieldSupportBar::rebuild()
{
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
    // A widget takes only one layout, so the old one has to go before a new box can be installed.
    delete layout();
    if (!m_text.isEmpty() && !m_collapsed) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(DpiInfo(this).scaled(QMargins(3, 0, 3, 3)));
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        // The label parses rich text, so the message is escaped to appear literally: "a<b" is
        // passed as "a&lt;b".
        label->setText(QStringLiteral("<span style=\"color: ") + textColor().name(QColor::HexRgb)
                       + QStringLiteral("\">") + m_text.toHtmlEscaped() + QStringLiteral("</span>"));
        box->addWidget(label, 0);
        label->show();
    }
    // Emitted from the event loop, after the caller has finished; with the bar as context, nothing
    // fires if it is deleted first.
    QTimer::singleShot(0, this, &MTextFieldSupportBar::heightForWidthChanged);
}

int MTextFieldSupportBar::heightForWidth(int width) const
{
    // Without a layout the base returns -1 and the minimum size hint is -1 too, which the clamp
    // turns into height 0.
    const int height = QWidget::heightForWidth(width);
    if (height != -1)
        return height;
    return std::max(minimumSizeHint().height(), 0);
}
