#pragma once

#include <QAbstractItemDelegate>
#include <QMap>
#include <QRect>
#include <QSize>

class DpiInfo;

namespace files_transfer_dialog_impl {

// Paints one transfer row from the model's roles (progress ring, file icon,
// name, status, room and the row's buttons) and turns clicks and tool-tip
// requests on the buttons into its signals and tips; the row's own tip shows
// as plain text.
class FilesTransferListViewItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    enum ItemButton
    {
        RemoveButton = 0,
        TerminateButton = 1,
        RepeatButton = 2
    };

    FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The rectangles of the row's buttons, in row coordinates.
    QMap<ItemButton, QRect> buttonRects(const QModelIndex& index, const QStyleOptionViewItem& option) const;
    static QImage progressImage(const QSize& size, qint64 progress);
    static QRect centeredRect(const QRect& area, const QSize& size);
    static bool isCursorOver(const QRect& rect, const QStyleOptionViewItem& option);
    static QString buttonToolTip(ItemButton button);

signals:
    void clickOnRemoveAction(const QModelIndex& index);
    void clickOnTerminateAction(const QModelIndex& index);
    void clickOnRepeatAction(const QModelIndex& index);

private:
    void emitClick(ItemButton button, const QModelIndex& index);

    QSize m_iconSize;
};

} // namespace files_transfer_dialog_impl
