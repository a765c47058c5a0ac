/*
 * Draws a transfer row by hand and makes its painted buttons behave like real ones. The buttons
 * are not widgets: buttonRects works out their places from the images the model offers, and
 * painting, clicks and tool tips each call it anew, so they agree on where a button is. What is
 * under the cursor is found from the live cursor position. Asking for the repeat image makes the
 * model test the file, so even a tool-tip request may change a record.
 */
#include "files_transfer_dialog/impl/FilesTransferListViewItemDelegate.h"

#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>
#include <QWidget>

namespace files_transfer_dialog_impl {

namespace files_transfer_list_view_item_delegate_cpp {

    const QColor& hoverDiscColor()
    {
        static const QColor color(QStringLiteral("#dcdcdc"));
        return color;
    }

    constexpr FilesTransferListViewItemDelegate::ItemButton kItemButtons[] = {
        FilesTransferListViewItemDelegate::RemoveButton, FilesTransferListViewItemDelegate::TerminateButton,
        FilesTransferListViewItemDelegate::RepeatButton};

    // Needs the model's three image roles to be consecutive and in the order of ItemButton:
    // TerminateButton is 1, so its image is looked up at RemoveImageRole + 1.
    int imageRoleOf(FilesTransferListViewItemDelegate::ItemButton button)
    {
        return FilesTransferListViewModel::RemoveImageRole + int(button);
    }

    // A row's text cut to what its area shows: a room name or a server's
    // reason of a megabyte would be laid out whole on every repaint.
    QString rowText(const QModelIndex& index, int role)
    {
        constexpr qsizetype kShownLength = 1000;
        return StringUtil::cutForDisplay(index.data(role).toString(), kShownLength, u"\u2026");
    }

} // namespace files_transfer_list_view_item_delegate_cpp

FilesTransferListViewItemDelegate::FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo, QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_iconSize(dpiInfo.scaled(QSize(32, 32)))
{
}

void FilesTransferListViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    using namespace files_transfer_list_view_item_delegate_cpp;
    // One pixel is left free above and below, so the frames of neighbouring rows do not touch.
    // With a 32 pixel icon the row is 40 high, r is 38 and the margin m is (38 - 32) / 2 = 3.
    const QRect r = option.rect.adjusted(0, 1, 0, -1);
    const QSize s = m_iconSize;
    const int m = (r.height() - s.height()) / 2;

    painter->setRenderHint(QPainter::Antialiasing, true);

    QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    background.setAlpha(128);
    painter->setPen(QPen(background, 1));
    if (option.state & QStyle::State_Selected)
        painter->setBrush(background.lighter(150));
    else
        painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);

    const QRect progressArea(QPoint(r.left() + 2 * m, r.top() + m), s);
    painter->drawImage(progressArea, progressImage(s, index.data(FilesTransferListViewModel::ProgressRole).toLongLong()));

    const QRect iconArea(QPoint(progressArea.right() + 2 * m, r.top() + m), s);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, iconArea, Qt::AlignCenter, QIcon::Normal, QIcon::Off);

    painter->setPen(QPen(Qt::black, 1));
    const QFont normalFont = painter->font();
    QFont boldFont = normalFont;
    boldFont.setBold(true);
    painter->setFont(boldFont);

    const QTextOption leftCentered(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect nameArea(iconArea.right() + 2 * m, r.top() + m / 2, r.width() - r.width() / 2, r.height() / 2);
    // Eliding in the middle keeps both the start of the name and its extension visible.
    painter->drawText(nameArea,
                      painter->fontMetrics().elidedText(rowText(index, Qt::DisplayRole), Qt::ElideMiddle,
                                                        nameArea.width()),
                      leftCentered);

    // The view paints its rows with one painter, so the bold font must not stay set: the next row
    // would take it for its normal font.
    painter->setFont(normalFont);
    painter->setPen(QPen(index.data(FilesTransferListViewModel::StatusColorRole).value<QColor>(), 1));
    const QRect statusArea(iconArea.right() + 2 * m, nameArea.bottom(), r.width() - r.width() / 2,
                           r.height() / 2 - m);
    painter->drawText(statusArea,
                      painter->fontMetrics().elidedText(rowText(index, FilesTransferListViewModel::StatusTextRole),
                                                        Qt::ElideMiddle, statusArea.width()),
                      leftCentered);

    // The room text gets what is left between the name column and the two icon widths kept for the
    // buttons. In a row 600 wide starting at x 0 with 32 pixel icons, the area begins at 379 and
    // is 600 - 379 - 64 = 157 wide.
    QRect roomArea(nameArea.right(), r.top(), 0, r.height());
    roomArea.setWidth(r.width() - roomArea.left() - 2 * s.width());
    painter->drawText(roomArea, rowText(index, FilesTransferListViewModel::RoomTextRole),
                      QTextOption(Qt::AlignCenter));

    const QMap<ItemButton, QRect> rects = buttonRects(index, option);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hoverDiscColor());
    for (ItemButton button : kItemButtons) {
        const QRect b = rects.value(button);
        if (b.isNull())
            continue;
        if (isCursorOver(b, option)) {
            // The disc goes under the image, so it is drawn first. A 16 pixel image has a
            // rectangle 17 high, which gives a radius of 17 / 2 + 8 = 16.
            const int radius = b.height() / 2 + 8;
            painter->drawEllipse(b.center(), radius, radius);
        }
        painter->drawImage(b.topLeft(), index.data(imageRoleOf(button)).value<QImage>());
    }
}

QSize FilesTransferListViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A quarter of the icon height is added for the margins: a 32 pixel icon gives a row of 40.
    return QSize(option.rect.width(), int(m_iconSize.height() * 1.25));
}

// A click on a button is passed on as a signal, but the event still goes to the base class, so the
// view treats the release as it does anywhere else on the row.
bool FilesTransferListViewItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    using namespace files_transfer_list_view_item_delegate_cpp;
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QMap<ItemButton, QRect> rects = buttonRects(index, option);
        for (ItemButton button : kItemButtons) {
            if (rects.contains(button) && isCursorOver(rects.value(button), option)) {
                emitClick(button, index);
                break;
            }
        }
    }
    return QAbstractItemDelegate::editorEvent(event, model, option, index);
}

bool FilesTransferListViewItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    using namespace files_transfer_list_view_item_delegate_cpp;
    if (event != nullptr && event->type() == QEvent::ToolTip) {
        const QMap<ItemButton, QRect> rects = buttonRects(index, option);
        for (ItemButton button : kItemButtons) {
            if (rects.contains(button) && isCursorOver(rects.value(button), option)) {
                // The rectangle ties the tip to the button: the tip is hidden once the cursor
                // leaves it.
                QToolTip::showText(event->globalPos(), buttonToolTip(button), view, rects.value(button));
                return false;
            }
        }
    }
    // The row's tip names the room and may carry the server's error text.
    if (PlainToolTip::showForItem(event, view, index))
        return event->isAccepted();
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

// Lays the buttons out in a strip two icon widths wide at the right edge, going by which images
// the model returns. A queued or sending row gets terminate alone; a failed or terminated one gets
// remove, with repeat to its left if the file passes the test.
QMap<FilesTransferListViewItemDelegate::ItemButton, QRect>
FilesTransferListViewItemDelegate::buttonRects(const QModelIndex& index, const QStyleOptionViewItem& option) const
{
    QMap<ItemButton, QRect> rects;
    // A row at 100 percent has no buttons; leaving here also saves the file test behind the repeat
    // image.
    if (index.data(FilesTransferListViewModel::ProgressRole).toInt() == 100)
        return rects;
    QRect area = option.rect;
    area.setLeft(area.right() - 2 * m_iconSize.width());
    const QImage removeImage = index.data(FilesTransferListViewModel::RemoveImageRole).value<QImage>();
    const QImage terminateImage = index.data(FilesTransferListViewModel::TerminateImageRole).value<QImage>();
    const QImage repeatImage = index.data(FilesTransferListViewModel::RepeatImageRole).value<QImage>();
    if (removeImage.isNull() && repeatImage.isNull() && !terminateImage.isNull()) {
        rects.insert(TerminateButton, centeredRect(area, terminateImage.size()));
    } else if (removeImage.isNull() || repeatImage.isNull()) {
        rects.insert(RemoveButton, centeredRect(area, removeImage.size()));
    } else {
        // With a strip from x 535 to 599, middle is 535 + 65 / 2 = 567: repeat is centred in
        // 535..567 and remove in 567..599.
        const int middle = area.left() + area.width() / 2;
        const QRect leftHalf(QPoint(area.left(), area.top()), QPoint(middle, area.bottom()));
        const QRect rightHalf(QPoint(middle, area.top()), QPoint(area.right(), area.bottom()));
        rects.insert(RepeatButton, centeredRect(leftHalf, repeatImage.size()));
        rects.insert(RemoveButton, centeredRect(rightHalf, removeImage.size()));
    }
    return rects;
}

QImage FilesTransferListViewItemDelegate::progressImage(const QSize& size, qint64 progress)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Outside 0..100 the image stays transparent, so the row shows no ring.
    if (progress < 0 || progress > 100)
        return image;

    const int penWidth = size.height() / 16;
    const QColor color(progress == 100 ? QStringLiteral("#218321") : QStringLiteral("#7ea4b3"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, penWidth));
    // The stroke is centred on the ring's line, so the inset keeps it from being cut off at the
    // image edge.
    const QRectF ring = QRectF(image.rect()).adjusted(penWidth, penWidth, -penWidth, -penWidth);
    QFont font;
    // QFont does not accept a pixel size of 0, hence the lower bound for tiny icons; a 32 pixel
    // icon gives 9.
    font.setPixelSize(std::max(1, int(size.height() / 3.5)));
    painter.setFont(font);
    // Angles are in sixteenths of a degree, 0 at three o'clock and growing counter-clockwise. The
    // arc starts at -90 degrees, the bottom; 25 percent spans 0.25 * 360 * 16 = 1440, a quarter
    // turn up to three o'clock.
    painter.drawArc(ring, -1440, int(progress / 100.0 * 360 * 16));
    // Six significant digits hide floating-point noise: 7 / 100.0 * 100 comes out slightly over 7
    // but prints as 7%.
    painter.drawText(ring, Qt::AlignCenter, QString::number(progress / 100.0 * 100, 'g', 6) + QLatin1Char('%'));
    return image;
}

QRect FilesTransferListViewItemDelegate::centeredRect(const QRect& area, const QSize& size)
{
    const QPoint topLeft = area.topLeft()
        + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return QRect(topLeft, topLeft + QPoint(size.width(), size.height()));
}

// Takes the cursor's position at the time of the call, not one stored in an event, since paint has
// no event to ask.
bool FilesTransferListViewItemDelegate::isCursorOver(const QRect& rect, const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QPoint pos = widget != nullptr ? widget->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    return rect.contains(pos);
}

QString FilesTransferListViewItemDelegate::buttonToolTip(ItemButton button)
{
    switch (button) {
    case RemoveButton:
        return FilesTransferPhrases::remove();
    case TerminateButton:
        return FilesTransferPhrases::terminate();
    case RepeatButton:
        return FilesTransferPhrases::repeat();
    }
    return QString();
}

void FilesTransferListViewItemDelegate::emitClick(ItemButton button, const QModelIndex& index)
{
    switch (button) {
    case RemoveButton:
        emit clickOnRemoveAction(index);
        break;
    case TerminateButton:
        emit clickOnTerminateAction(index);
        break;
    case RepeatButton:
        emit clickOnRepeatAction(index);
        break;
    }
}

} // namespace files_transfer_dialog_impl
