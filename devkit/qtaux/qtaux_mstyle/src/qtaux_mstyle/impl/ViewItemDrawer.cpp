/*
 * Draws two primitives of item views and hands the rest of the panel work to the base style. The
 * constructor registers both primitives in the duty, and drawPrimitive then splits them: check
 * indicators go to drawCheck, panels are filled from the widget's palette or passed on. Only
 * enabled list widgets with a hovered or selected item get the palette fill.
 */
#include "qtaux_mstyle/impl/ViewItemDrawer.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/impl/Resources.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_core/prime/Assertion.h"

#include <QListWidget>
#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

ViewItemDrawer::ViewItemDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addPrimitive(QStyle::PE_IndicatorItemViewItemCheck);
    m_duty.addPrimitive(QStyle::PE_PanelItemViewItem);
}

void ViewItemDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == QStyle::PE_IndicatorItemViewItemCheck) {
        drawCheck(option, painter);
        return;
    }
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool selected = option->state & QStyle::State_Selected;
    const bool hovered = option->state & QStyle::State_MouseOver;
    // Fails for a null widget too, since qobject_cast gives null for null; such panels go to the
    // base style.
    if (qobject_cast<const QListWidget*>(widget) && enabled && (hovered || selected)) {
        const MPalette* palette = paletteOf(widget);
        QColor fill = palette->selection();
        // Selection wins over hover. In a light palette the accent gets alpha 0x98, 152 of 255, so
        // about 60 percent covers what lies below.
        if (selected) {
            fill = palette->accent();
            if (!palette->isDark())
                fill.setAlpha(0x98);
        }
        painter->fillRect(option->rect, fill);
        return;
    }
    // The platform's panel, drawn as it draws it: without antialiasing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    baseStyle()->drawPrimitive(element, option, painter, widget);
}

void ViewItemDrawer::drawCheck(const QStyleOption* option, QPainter* painter)
{
    if (!(option->state & QStyle::State_On))
        return;
    const QRect& rect = option->rect;
    const double ratio = painter->device()->devicePixelRatioF();
    // The image is made in device pixels to stay sharp: a rect 16 high at ratio 1.5 gives 24.
    const int side = qRound(rect.height() * ratio);
    if (side <= 0)
        return;
    QImage image = Resources::instance()->checkMark().toImage(QSize(side, side), Qt::IgnoreAspectRatio);
    image.setDevicePixelRatio(ratio);
    {
        QPainter tint(&image);
        // SourceIn keeps the mark's alpha and replaces its colour, so the fill tints only the
        // drawn shape.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.setPen(Qt::NoPen);
        const QPalette::ColorRole role = (option->state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                  : QPalette::Text;
        // A painter on an image with a pixel ratio works in logical units, so 24 pixels at 1.5 are
        // filled as 16.
        tint.fillRect(QRectF(QPointF(0, 0), QSizeF(image.size()) / ratio), option->palette.color(role));
    }
    const bool clipped = painter->hasClipping();
    const QRegion clip = painter->clipRegion();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawImage(QRectF(rect), image);
    // setClipRegion turns clipping on, so the saved flag must be restored after it; otherwise a
    // painter without a clip would keep an empty one.
    painter->setClipRegion(clip);
    painter->setClipping(clipped);
}

} // namespace mstyle_impl
