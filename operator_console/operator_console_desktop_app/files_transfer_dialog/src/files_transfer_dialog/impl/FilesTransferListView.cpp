/*
 * Shows the window's transfer records as a list and turns what the user does on a row into the
 * window's shared actions. The list model supplies the rows from the pool, the delegate paints
 * them and reports clicks on their painted buttons, and the slots here pass such a click on as an
 * action. The action carries no row, so the clicked row is selected first.
 */
#include "files_transfer_dialog/impl/FilesTransferListView.h"

#include "files_transfer_dialog/impl/Actions.h"
#include "files_transfer_dialog/impl/ContextMenu.h"
#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"
#include "files_transfer_dialog/impl/FilesTransferListViewItemDelegate.h"
#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"

#include "qtaux_gui/DpiInfo.h"

#include <QAction>
#include <QCursor>
#include <QItemSelectionModel>

namespace files_transfer_dialog_impl {

FilesTransferListView::FilesTransferListView(Model* model, FilesTransferDialogImpl* dialog, QWidget* parent)
    : QListView(parent)
    , m_model(model)
    , m_dialog(dialog)
{
    setViewMode(QListView::ListMode);
    // Without tracking, move events come only while a mouse button is held, and the discs behind
    // the row buttons would not follow the cursor.
    setMouseTracking(true);
    setAcceptDrops(false);

    m_listModel = new FilesTransferListViewModel(m_model, m_dialog->fileTransferInfoPool(), this);
    setModel(m_listModel);

    auto* delegate = new FilesTransferListViewItemDelegate(DpiInfo(this), this);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnRemoveAction, this,
            &FilesTransferListView::onRemoveActionClicked);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnTerminateAction, this,
            &FilesTransferListView::onTerminateActionClicked);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnRepeatAction, this,
            &FilesTransferListView::onRepeatActionClicked);
    setItemDelegate(delegate);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FilesTransferListView::onCustomContextMenuRequested);
    connect(this, &QAbstractItemView::doubleClicked, this, &FilesTransferListView::onDoubleClicked);
}

void FilesTransferListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(mapFromGlobal(QCursor::pos()));
    // A dataChanged for the row under the cursor makes the view repaint it, so the delegate can
    // draw or drop the hover disc.
    if (index.isValid())
        m_listModel->emitDataChanged(index);
}

void FilesTransferListView::resizeEvent(QResizeEvent* event)
{
    // Rows take the view's width: all of them are laid out anew.
    QWidget::resizeEvent(event);
    // The layout runs later from the event loop and asks the delegate for the row sizes again.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void FilesTransferListView::onCustomContextMenuRequested(const QPoint&)
{
    auto* menu = new ContextMenu(m_dialog->actions(), this);
    menu->popup();
}

void FilesTransferListView::onDoubleClicked(const QModelIndex&)
{
    m_dialog->actions()->openFileLocationAction()->trigger();
}

void FilesTransferListView::onRemoveActionClicked(const QModelIndex& index)
{
    selectAndFire(index, m_dialog->actions()->removeAction());
}

void FilesTransferListView::onTerminateActionClicked(const QModelIndex& index)
{
    selectAndFire(index, m_dialog->actions()->terminateAction());
}

void FilesTransferListView::onRepeatActionClicked(const QModelIndex& index)
{
    selectAndFire(index, m_dialog->actions()->repeatAction());
}

void FilesTransferListView::selectAndFire(const QModelIndex& index, QAction* action)
{
    // A row whose record has left the pool fires nothing.
    if (m_listModel->fileTransferInfo(index) == nullptr)
        return;
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    // Emitting the signal directly reaches the connected slots even while the action is disabled,
    // when trigger() would do nothing.
    emit action->triggered(false);
}

} // namespace files_transfer_dialog_impl
