/*
 * Paints table cells for the views in this program and keeps outside texts short before any
 * layout. Both delegates start paint() with initStyleOption(), which lets Qt fill the option from
 * the model and then overrides its text, palette and flags; the model's own colours must be put in
 * after that, since the palette is replaced there. StyledItemDelegate then hands the option to the
 * widget's style, while CustomDrawItemDelegate draws background, selection, icon and text itself.
 * The helper functions are stateless and shared by both.
 */
#include "view_commons/StyledItemDelegate.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QApplication>
#include <QBrush>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>

namespace styled_item_delegate_cpp {

// A cell's text cut to what the widest cell shows, ending in the mark of an
// elided cell: the style shapes the whole of it to elide it, which for a text
// of megabytes from outside stalls every repaint. The model keeps the whole.
QString cellText(const QString& text)
{
    // A text of 1000 characters or fewer needs no cut; a longer one keeps the start and ends in
    // the ellipsis, far more than fits across a cell.
    constexpr qsizetype kCellTextLength = 1000;
    return StringUtil::cutForDisplay(text, kCellTextLength, u"\u2026");
}

// The model's value of a role, when it is valid and not null.
bool roleValue(const QModelIndex& index, int role, QVariant* value)
{
    *value = index.data(role);
    // A variant can be valid and still hold a null value, so both are checked; callers then leave
    // the option as it is.
    return value->isValid() && !value->isNull();
}

// A brush from a brush or colour value.
QBrush toBrush(const QVariant& value)
{
    // Models may give a plain QColor or a full QBrush for the colour roles. Any other type goes
    // through value<QBrush>(), which gives a brush that paints nothing when it cannot convert.
    if (value.typeId() == QMetaType::QColor)
        return QBrush(value.value<QColor>());
    return value.value<QBrush>();
}

// Fills the whole cell with the model's background colour, or does nothing when the model gives
// none. It must run before text and selection are drawn, as it would cover them.
void fillBackground(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex& index)
{
    QVariant background;
    if (!roleValue(index, Qt::BackgroundRole, &background))
        return;
    const QBrush brush = toBrush(background);
    // The widget's own background role gets the brush too, so that whatever the style draws from
    // that role matches the filled cell.
    const QPalette::ColorRole role = option->widget != nullptr ? option->widget->backgroundRole() : QPalette::Window;
    option->palette.setBrush(role, brush);
    painter->fillRect(option->rect, brush);
}

// Puts the model's text colour into the palette. Both text roles are set, so the colour also holds
// while the row is selected; without the second one the selected text would turn to the black or
// near-white chosen in initStyleOption().
void applyForeground(QStyleOptionViewItem* option, const QModelIndex& index)
{
    QVariant foreground;
    if (!roleValue(index, Qt::ForegroundRole, &foreground))
        return;
    const QBrush brush = toBrush(foreground);
    option->palette.setBrush(QPalette::Text, brush);
    option->palette.setBrush(QPalette::HighlightedText, brush);
}

} // namespace styled_item_delegate_cpp

StyledItemDelegate::StyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void StyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base fills the option first, because the lines below replace parts of what it sets. The
    // new palette also drops the foreground colour the base took from the model, which is why
    // paint() calls applyForeground() afterwards.
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = styled_item_delegate_cpp::cellText(option->text);
    const MPalette* palette = MPalette::fromObject(option->widget);
    option->palette = palette->qPalette();
    // A factor of 100 leaves the colour as it is; 250 divides its brightness by 2.5, so the
    // strongest channel falls from 244 to about 98 in a dark palette. The alpha of 160 stays, so a
    // background below shows through.
    const QColor highlight = QColor(188, 220, 244, 160).darker(palette->isDark() ? 250 : 100);
    option->palette.setColor(QPalette::Highlight, highlight);
    option->palette.setColor(QPalette::HighlightedText,
                             ColorUtil::isLight(highlight) ? QColor(0, 0, 0) : QColor(240, 240, 240));
    // The model's background is painted by fillBackground(); left in the option, the style would
    // paint it a second time.
    option->backgroundBrush = QBrush();
    option->state &= ~QStyle::State_HasFocus;
    option->features &= ~QStyleOptionViewItem::WrapText;
    // Lets the selection reach under the icon and not just under the text.
    option->showDecorationSelected = true;
}

void StyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    using namespace styled_item_delegate_cpp;
    // The option comes in as const, so the changes for this cell go into a copy.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    applyForeground(&opt, index);
    fillBackground(painter, &opt, index);
    // An option without a widget falls back to the application's style.
    const QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

bool StyledItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // A true result means the tip was dealt with, and the event's accepted flag is the answer;
    // otherwise Qt's own handling takes over.
    if (PlainToolTip::showForItem(event, view, index))
        return event->isAccepted();
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

CustomDrawItemDelegate::CustomDrawItemDelegate(QObject* parent)
    : StyledItemDelegate(parent)
{
}

// Draws the cell without the style, so just the background, icon and text handled here appear. The
// selection goes over the background, since its colour is translucent, and under the icon and
// text. Pen and font are changed on the way, hence the save() and restore().
void CustomDrawItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    using namespace styled_item_delegate_cpp;
    const DpiInfo dpiInfo(painter->device());
    painter->save();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    fillBackground(painter, &opt, index);
    if (opt.state.testFlag(QStyle::State_Selected))
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
    applyForeground(&opt, index);

    QRect rect = opt.rect;
    QVariant decoration;
    if (roleValue(index, Qt::DecorationRole, &decoration)) {
        const QSize size = opt.decorationSize;
        // Centres the icon vertically: in a row 30 high, an icon 16 high starts 7 below the top.
        const QRectF iconRect(rect.left() + dpiInfo.scaledX(1), rect.top() + (rect.height() - size.height()) / 2.0,
                              size.width(), size.height());
        const QPixmap pixmap = decoration.value<QPixmap>();
        if (!pixmap.isNull())
            painter->drawPixmap(iconRect.toRect(), pixmap);
        // Moving the left edge keeps the right one, so the width left for eliding shrinks with it.
        // At a scale of 1, an icon 16 wide in a cell at 0 covers 1 to 17 and the text starts at
        // 19. The room is taken even when the value gave no pixmap.
        rect.setLeft(rect.left() + size.width() + dpiInfo.scaledX(3));
    }

    QVariant display;
    if (roleValue(index, Qt::DisplayRole, &display)) {
        // The raw value is read again and turned into text by toString(), not taken from opt.text,
        // so it needs its own cut by cellText() before the font metrics measure it.
        const QString text = opt.fontMetrics.elidedText(cellText(display.toString()), opt.textElideMode, rect.width());
        const QPalette::ColorRole textRole =
            opt.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(QPen(opt.palette.brush(textRole), 1));
        painter->setFont(opt.font);
        painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter->restore();
}
