/*
 * Paints a tab in two passes. The tab element fills the background, adds the edges and the icon,
 * and then requests the label through the proxy with a rectangle narrowed to the free space. The
 * label element only centres the text in the rectangle it is given. Both passes take their colours
 * from the same group, so text and background match.
 */
#include "qtaux_mstyle/impl/TabBarDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QMetaEnum>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

TabBarDrawer::TabBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_TabBarTab);
    m_duty.addControl(QStyle::CE_TabBarTabLabel);
    m_duty.addPrimitive(QStyle::PE_FrameTabBarBase);
}

QPalette::ColorGroup TabBarDrawer::colorGroup(const QStyleOption* option)
{
    // Disabled is tested first and so wins in an inactive window too.
    if (!(option->state & QStyle::State_Enabled))
        return QPalette::Disabled;
    if (!(option->state & QStyle::State_Active))
        return QPalette::Inactive;
    return QPalette::Active;
}

void TabBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!tab)
        return;
    const QPalette::ColorGroup group = colorGroup(option);
    const bool selected = tab->state & QStyle::State_Selected;
    if (element == QStyle::CE_TabBarTabLabel) {
        painter->setPen(tab->palette.color(group, selected ? QPalette::HighlightedText : QPalette::ButtonText));
        painter->drawText(tab->rect, Qt::AlignCenter, tab->text);
        return;
    }
    if (element != QStyle::CE_TabBarTab) {
        qCritical() << "Unexpected paint request of control element:"
                    << QMetaEnum::fromType<QStyle::ControlElement>().valueToKey(element);
        return;
    }
    const DpiInfo dpi = dpiOf(widget);
    const QRect& rect = tab->rect;
    painter->fillRect(rect, tab->palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
    // The edges need the viewport set to the tab, but icon and label use normal coordinates, so
    // the old viewport is put back before they are painted.
    const QRect viewport = painter->viewport();
    setViewport(painter, rect);
    PaintUtil::drawFrameEdges(paletteOf(widget)->shade2(), Qt::RightEdge | Qt::BottomEdge, painter);
    painter->setViewport(viewport);

    const bool hasIcon = !tab->icon.isNull() && !tab->iconSize.isEmpty();
    QRect labelRect = rect;
    if (hasIcon) {
        // At the left and centred in height: an icon 16 high in a tab 24 high starts 4 below the
        // top.
        const QRect iconRect(QPoint(rect.left(), rect.top() + (rect.height() - tab->iconSize.height()) / 2),
                             tab->iconSize);
        const QIcon::Mode mode = (tab->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        tab->icon.paint(painter, iconRect, Qt::AlignLeft | Qt::AlignTop, mode, QIcon::Off);
        labelRect.setLeft(rect.left() + tab->iconSize.width() + dpi.scaledX(4));
    }
    // Set after the left edge, since moving that edge changes the width. If scaling leaves 4 as it
    // is, a tab 100 wide with an icon of 16 and a right button of 14 has its label start at 20 and
    // run 66 wide, ending at 86 where the button's space begins. Without an icon the 4 remain free
    // before the button.
    labelRect.setWidth(rect.width() - (hasIcon ? tab->iconSize.width() : 0) - tab->rightButtonSize.width()
                       - dpi.scaledX(4));
    QStyleOptionTab copy = *tab;
    copy.rect = labelRect;
    proxy()->drawControl(QStyle::CE_TabBarTabLabel, &copy, painter, widget);
}

void TabBarDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    // Fills the whole widget when there is one, not just the option's rectangle. The bottom edge
    // then follows the viewport as the painter brought it.
    painter->fillRect(widget ? widget->rect() : option->rect, option->palette.color(QPalette::Base));
    PaintUtil::drawFrameEdges(paletteOf(widget)->shade2(), Qt::BottomEdge, painter);
}

} // namespace mstyle_impl
