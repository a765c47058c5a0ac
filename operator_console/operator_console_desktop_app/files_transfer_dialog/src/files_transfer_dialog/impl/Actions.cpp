/*
 * Builds the window's actions once and keeps their enabled state in step with the selected
 * transfer. A change of the pool's list or of the selection runs adjustActions, which reads the
 * selected record afresh. A triggered action goes through onActionTriggered, which passes the
 * record's id to the manager. The record pointer is fetched on each call and not stored, since
 * records can leave the pool in between.
 */
#include "files_transfer_dialog/impl/Actions.h"

#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferListView.h"
#include "files_transfer_dialog/impl/FilesTransferManager.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QUrl>

namespace files_transfer_dialog_impl {

Actions::Actions(FilesTransferDialogImpl* dialog, FilesTransferManager* manager, FilesTransferListView* listView)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_manager(manager)
{
    // adjustActions uses all five actions, so neither signal may fire before the last makeAction
    // below.
    connect(m_dialog->fileTransferInfoPool(), &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &Actions::adjustActions);
    // This binds to the view's present selection model; setting another model on the view would
    // create a new one and need a new connection.
    connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Actions::adjustActions);
    m_openFileLocationAction = makeAction(FilesTransferPhrases::openFileLocation());
    m_terminateAction = makeAction(FilesTransferPhrases::terminate());
    m_repeatAction = makeAction(FilesTransferPhrases::repeat());
    m_terminateAllTransfersAction = makeAction(FilesTransferPhrases::terminateAllTransfers());
    m_removeAction = makeAction(FilesTransferPhrases::remove());
    adjustActions();
}

// All actions share one slot, which tells them apart by sender(), so onActionTriggered must be
// reached through the signal.
QAction* Actions::makeAction(const QString& text)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    return action;
}

void Actions::adjustActions()
{
    const FileTransferInfo* selected = m_dialog->selectedFileTransferInfo();
    // Without a selection the status falls back to Queued, so isUnderWay is true and Terminate
    // needs its own null check below.
    const auto status = selected != nullptr ? selected->fileTransferStatus() : FileTransferInfo::Queued;
    const bool isUnderWay = status == FileTransferInfo::Queued || status == FileTransferInfo::Sending;
    const bool hasEnded = selected != nullptr && !isUnderWay;
    bool fileFits = false;
    // The size is read from disk again, as the file may have grown since the last attempt; a size
    // equal to the limit still fits.
    if (hasEnded) {
        // A missing file counts as size 0: the new attempt says it is missing.
        const QFileInfo file(selected->filePath());
        fileFits = (file.exists() ? file.size() : 0) <= FilesTransferInfoPool::MaxFileSize;
    }
    m_terminateAction->setEnabled(selected != nullptr && isUnderWay);
    m_repeatAction->setEnabled(hasEnded && fileFits);
    m_removeAction->setEnabled(hasEnded);
    // Counts uploads in the Sending state only; queued files alone do not enable this action.
    m_terminateAllTransfersAction->setEnabled(m_dialog->fileTransferInfoPool()->sendingCount() > 0);
    m_openFileLocationAction->setEnabled(true);
}

void Actions::onActionTriggered()
{
    const QObject* action = sender();
    // Handled before the selection is read, because this command works without a selected row.
    if (action == m_terminateAllTransfersAction) {
        m_manager->terminateAllTransfers();
        adjustActions();
        return;
    }
    const FileTransferInfo* selected = m_dialog->selectedFileTransferInfo();
    if (selected != nullptr) {
        // A copy, so the id does not depend on the record while the manager changes or removes it.
        const QString id = selected->fileTransferId();
        if (action == m_terminateAction)
            m_manager->terminateTransfer(id);
        else if (action == m_repeatAction)
            m_manager->repeatTransfer(id);
        else if (action == m_removeAction)
            m_manager->removeTransfer(id);
        else if (action == m_openFileLocationAction)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(selected->filePath()).absolutePath()));
    }
    adjustActions();
}

} // namespace files_transfer_dialog_impl
