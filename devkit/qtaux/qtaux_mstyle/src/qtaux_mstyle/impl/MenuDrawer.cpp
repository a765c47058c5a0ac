/*
 * Paints popup menus: panel, frame, separators and items. An item is laid out left to right inside
 * its highlight as icon column, text area and optional submenu arrow, and each piece is mirrored
 * only when it is painted. Check marks are handed back to the proxy style as button indicators.
 * The margins and gaps used here have to fit within the padding that MStyleImpl::sizeFromContents
 * adds to menu items.
 */
#include "qtaux_mstyle/impl/MenuDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

namespace menu_drawer_cpp {
    // Between the item rectangle and its highlight, and between the highlight and
    // the item's content (left, top, right, bottom), at 96 DPI.
    const QMargins menuItemMargins(1, 1, 1, 1);
    const QMargins menuItemContentMargins(4, 4, 2, 4);
    const int menuIconSide = 16;
    const int menuIconGap = 8;
    const int menuArrowHeight = 7;
    const int menuIndicatorInset = 2;
} // namespace menu_drawer_cpp
MenuDrawer::MenuDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_MenuItem);
    // Claimed although drawControl paints nothing for it, which keeps the base style from drawing
    // over the panel.
    m_duty.addControl(QStyle::CE_MenuEmptyArea);
    m_duty.addPrimitive(QStyle::PE_PanelMenu);
    m_duty.addPrimitive(QStyle::PE_FrameMenu);
}

void MenuDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const MPalette* palette = paletteOf(widget);
    if (element == QStyle::PE_PanelMenu) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(option->rect, palette->qPalette().color(QPalette::Window));
    } else {
        PaintUtil::drawFrame(palette->shade2(), painter);
    }
}

void MenuDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    using namespace menu_drawer_cpp;
    OC_ASSERT(m_duty.canDrawControl(element));
    if (element == QStyle::CE_MenuEmptyArea)
        return;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;

    const DpiInfo dpi = dpiOf(widget);
    const MPalette* palette = paletteOf(widget);
    const QPalette pal = palette->qPalette();

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        // One device pixel wide at any ratio: at ratio 2 the pen is 0.5 logical units.
        painter->setPen(QPen(QBrush(palette->shade1()), 1.0 / dpi.devicePixelRatio(), Qt::SolidLine, Qt::SquareCap,
                             Qt::BevelJoin));
        const qreal y = QRectF(item->rect).center().y();
        painter->drawLine(QPointF(item->rect.left(), y), QPointF(item->rect.right(), y));
        return;
    }
    // Other item types, such as scrollers and tear-off handles, are left unpainted.
    const auto type = item->menuItemType;
    if (type != QStyleOptionMenuItem::Normal && type != QStyleOptionMenuItem::DefaultItem
        && type != QStyleOptionMenuItem::SubMenu) {
        return;
    }

    const bool enabled = item->state & QStyle::State_Enabled;
    const bool highlighted = enabled && (item->state & (QStyle::State_MouseOver | QStyle::State_Selected));
    const QRect highlightRect = item->rect - dpi.scaled(menuItemMargins);
    if (highlighted)
        painter->fillRect(highlightRect, pal.color(QPalette::Highlight));

    // Qt packs the shortcut into the item text after a tab: "Open\tCtrl+O" splits into "Open" and
    // "Ctrl+O". Without a tab the whole text is the label.
    const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? item->text : item->text.left(tab);
    const QString shortcut = tab < 0 ? QString() : item->text.mid(tab + 1);

    const QRect inner = highlightRect - dpi.scaled(menuItemContentMargins);
    const QSize iconSize = dpi.scaledSize(menuIconSide);
    // At scale 1, an item at the origin, 200 by 26, has its inner area from x = 5 to 196; the icon
    // covers 5 to 20 and the content starts at 29. The column is reserved even without an icon, so
    // labels line up.
    const QRect iconRect(QPoint(inner.left(), inner.top() + (inner.height() - iconSize.height()) / 2), iconSize);
    QRect content = inner;
    content.setLeft(iconRect.right() + 1 + dpi.scaledX(menuIconGap));
    QRect arrowRect;
    if (type == QStyleOptionMenuItem::SubMenu) {
        // Setting the lowest bit makes the height odd, which gives the tip a middle row: 10
        // becomes 11. The width follows from the height, so 7 gives 4 and 11 gives 6.
        const int arrowHeight = dpi.scaledY(menuArrowHeight) | 1;
        const int arrowWidth = arrowHeight / 2 + 1;
        arrowRect = QRect(content.right() - arrowWidth + 1, content.top() + (content.height() - arrowHeight) / 2,
                          arrowWidth, arrowHeight);
        // Text must end a gap before the arrow. With content ending at 196 and an arrow 4 wide,
        // the arrow covers 193 to 196 and the text area now ends at 184.
        content.setRight(content.right() - arrowWidth - dpi.scaledX(menuIconGap));
    }
    const int textFlags = Qt::AlignVCenter | Qt::TextSingleLine;
    const QRect labelRect = proxy()->itemTextRect(item->fontMetrics, content, Qt::AlignLeft | textFlags, true, label);
    QRect shortcutRect;
    if (!shortcut.isEmpty())
        shortcutRect = proxy()->itemTextRect(item->fontMetrics, content, Qt::AlignRight | textFlags, true, shortcut);
    // The rectangles above assume left to right. Each is mirrored within the inner area once, at
    // painting time; mirroring it twice would put it back.
    auto visual = [&](const QRect& rect) { return QStyle::visualRect(item->direction, inner, rect); };

    if (item->checkType == QStyleOptionMenuItem::Exclusive || item->checkType == QStyleOptionMenuItem::NonExclusive) {
        QStyleOptionButton indicator;
        // Copies just the common part, such as state and direction; the rectangle and palette are
        // replaced below.
        indicator.QStyleOption::operator=(*item);
        indicator.palette = pal;
        // The area and the icon rectangle shrink by the same inset, so the mirrored indicator
        // stays centred in the icon column.
        const QMargins inset = dpi.scaledMargins(menuIndicatorInset);
        indicator.rect = QStyle::visualRect(item->direction, inner - inset, iconRect - inset);
        if (item->checked)
            indicator.state |= QStyle::State_On;
        const auto primitive = item->checkType == QStyleOptionMenuItem::Exclusive ? QStyle::PE_IndicatorRadioButton
                                                                                  : QStyle::PE_IndicatorCheckBox;
        // The indicator takes the icon's place, so a checkable item does not show its icon.
        proxy()->drawPrimitive(primitive, &indicator, painter, widget);
    } else if (!item->icon.isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : (highlighted ? QIcon::Selected : QIcon::Normal);
        item->icon.paint(painter, visual(iconRect), Qt::AlignCenter, mode, QIcon::Off);
    }

    QColor textColor = pal.color(QPalette::Text);
    if (!enabled)
        textColor = pal.color(QPalette::Disabled, QPalette::Text);
    else if (highlighted)
        textColor = pal.color(QPalette::HighlightedText);

    if (type == QStyleOptionMenuItem::SubMenu) {
        const QRectF arrow = visual(arrowRect);
        const qreal middle = arrow.top() + arrow.height() / 2.0;
        QPolygonF triangle;
        // The tip points toward the side where reading ends: left in right-to-left menus, right
        // otherwise.
        if (item->direction == Qt::RightToLeft)
            triangle << QPointF(arrow.left(), middle) << arrow.topRight() << arrow.bottomRight();
        else
            triangle << QPointF(arrow.right(), middle) << arrow.topLeft() << arrow.bottomLeft();
        painter->setPen(Qt::NoPen);
        painter->setBrush(textColor);
        painter->drawPolygon(triangle);
    }

    painter->setPen(textColor);
    // TextDontClip lets glyphs run slightly past the measured rectangle, and TextShowMnemonic
    // underlines the letter after an ampersand in place of printing the ampersand.
    const int drawFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic;
    painter->drawText(visual(labelRect), drawFlags, label);
    if (!shortcut.isEmpty())
        painter->drawText(visual(shortcutRect), drawFlags, shortcut);
}

} // namespace mstyle_impl
