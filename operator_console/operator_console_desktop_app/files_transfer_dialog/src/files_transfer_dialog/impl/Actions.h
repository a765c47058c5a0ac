#pragma once

#include <QObject>

class QAction;

namespace files_transfer_dialog_impl {

class FilesTransferDialogImpl;
class FilesTransferListView;
class FilesTransferManager;

// The five commands of the files transfer window, shared by its context
// menu, its rows' buttons and the double click; they act on the selected
// transfer.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(FilesTransferDialogImpl* dialog, FilesTransferManager* manager, FilesTransferListView* listView);

    QAction* terminateAction() const { return m_terminateAction; }
    QAction* repeatAction() const { return m_repeatAction; }
    QAction* terminateAllTransfersAction() const { return m_terminateAllTransfersAction; }
    QAction* openFileLocationAction() const { return m_openFileLocationAction; }
    QAction* removeAction() const { return m_removeAction; }

public slots:
    void adjustActions();
    void onActionTriggered();

private:
    QAction* makeAction(const QString& text);

    FilesTransferDialogImpl* m_dialog;
    FilesTransferManager* m_manager;
    QAction* m_openFileLocationAction;
    QAction* m_terminateAction;
    QAction* m_repeatAction;
    QAction* m_terminateAllTransfersAction;
    QAction* m_removeAction;
};

} // namespace files_transfer_dialog_impl
