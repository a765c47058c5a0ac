/*
 * Paints a menu bar as a flat Base strip with a line along the bottom. The empty area and the
 * items share the fill and line colours, so the strip looks continuous across them. Items add a
 * highlight and centred text.
 */
#include "qtaux_mstyle/impl/MenuBarDrawer.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

MenuBarDrawer::MenuBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_MenuBarEmptyArea);
    m_duty.addControl(QStyle::CE_MenuBarItem);
}

void MenuBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    const MPalette* palette = paletteOf(widget);
    const QPalette& pal = palette->qPalette();
    if (element == QStyle::CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, pal.color(QPalette::Base));
        PaintUtil::drawFrameEdges(palette->shade2(), Qt::BottomEdge, painter);
        return;
    }
    if (element != QStyle::CE_MenuBarItem) {
        OC_ASSERT(false);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    const bool enabled = item->state & QStyle::State_Enabled;
    // Disabled items do not highlight, even when hovered or selected.
    const bool highlighted = enabled && (item->state & (QStyle::State_MouseOver | QStyle::State_Selected));
    QColor background = pal.color(QPalette::Base);
    QColor text = enabled ? palette->text(0) : palette->text(3);
    if (highlighted) {
        background = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    }
    // Keeps long text and the edge line from spilling over neighbouring items. The clip is not
    // reset here; MStyleImpl restores the painter after the call.
    painter->setClipRect(item->rect);
    painter->fillRect(item->rect, background);
    // Drawn after the fill, which would otherwise cover it, so the line also runs under a
    // highlighted item.
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::BottomEdge, painter);
    painter->setPen(text);
    painter->drawText(item->rect, Qt::AlignCenter, item->text);
}

} // namespace mstyle_impl
