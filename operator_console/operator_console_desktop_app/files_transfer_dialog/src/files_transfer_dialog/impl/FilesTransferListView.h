#pragma once

#include <QListView>

class Model;

namespace files_transfer_dialog_impl {

class FilesTransferDialogImpl;
class FilesTransferListViewModel;

// The list of the window's transfers: one painted row per record. It only
// selects rows and fires the window's actions (row buttons, double click,
// context menu).
class FilesTransferListView : public QListView
{
    Q_OBJECT

public:
    FilesTransferListView(Model* model, FilesTransferDialogImpl* dialog, QWidget* parent);

    FilesTransferListViewModel* listModel() const { return m_listModel; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onCustomContextMenuRequested(const QPoint& pos);
    void onDoubleClicked(const QModelIndex& index);
    void onRemoveActionClicked(const QModelIndex& index);
    void onTerminateActionClicked(const QModelIndex& index);
    void onRepeatActionClicked(const QModelIndex& index);

private:
    // Makes the clicked row the only selected one, then fires the action.
    void selectAndFire(const QModelIndex& index, QAction* action);

    Model* m_model;
    FilesTransferDialogImpl* m_dialog;
    FilesTransferListViewModel* m_listModel;
};

} // namespace files_transfer_dialog_impl
