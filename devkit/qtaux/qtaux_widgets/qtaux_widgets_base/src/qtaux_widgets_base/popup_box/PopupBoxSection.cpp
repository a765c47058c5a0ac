/*
 * Fills a section with a palette colour and leaves its shape to a graphics effect, so painting can
 * stay rectangular. Palette changes are copied to the widget and trigger a repaint.
 */
#include "qtaux_widgets_base/popup_box/PopupBoxSection.h"

#include "qtaux_widgets_base/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

#include "qtaux_gui/MPalette.h"

#include <QPaintEvent>
#include <QPainter>

PopupBoxSection::PopupBoxSection(QWidget* parent)
    : QWidget(parent)
{
    // The section carries the palette that governs it and follows its changes.
    MPalette* palette = MPalette::fromObject(this);
    setPalette(palette->qPalette());
    connect(palette, &MPalette::changed, this, [this, palette] {
        setPalette(palette->qPalette());
        update();
    });
    // Not leaked: the effect installs itself on the section, which then owns it.
    new popup_box_impl::RoundedPopupBoxGraphicsEffect(this);
}

void PopupBoxSection::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Chosen at each paint, so a switch between dark and light needs no stored state.
    const QColor color = palette->isDark() ? palette->bg(3) : palette->bg(0);
    for (const QRect& rect : event->region())
        painter.fillRect(rect, color);
}
