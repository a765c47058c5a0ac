/*
 * Assembles the window and connects its parts. sendFilesToRoom hands the files to the manager and
 * brings the window to the front; the pool, shared by manager, actions and buttons, signals each
 * change of its records, and the window hides when none are left. selectedFileTransferInfo turns
 * the list's selection into a record for Actions.
 */
#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"

#include "files_transfer_dialog/impl/Actions.h"
#include "files_transfer_dialog/impl/FilesTransferButton.h"
#include "files_transfer_dialog/impl/FilesTransferIcons.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferListView.h"
#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"
#include "files_transfer_dialog/impl/FilesTransferManager.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace files_transfer_dialog_impl {

FilesTransferDialogImpl::FilesTransferDialogImpl(ViewContext* viewContext, QWidget* paletteSource)
    : m_viewContext(viewContext)
{
    // Called for its effect only: the icon set is loaded before the child widgets are built.
    FilesTransferIcons::instance();
    setWindowFlags(WidgetUtil::dialogWindowFlags());
    // A window of its own: the main window's palette does not reach it through its parents.
    new MPaletteWatcher(paletteSource ? MPalette::fromObject(paletteSource) : MPalette::fromObject(m_viewContext),
                        this);
    const QString profileName = m_viewContext->profile()->profileName();
    // For a profile named "Main" the English title is "Files transfer manager - Main - Operator
    // Console".
    setWindowTitle(FilesTransferPhrases::filesTransferManager() + QStringLiteral(" - ") + profileName
                   + QStringLiteral(" - ") + FilesTransferPhrases::operatorConsole());
    resize(640, 480);
    new WidgetUiPrefsKeeper(profileName, QStringLiteral("FilesTransferDialogImpl"), QSize(640, 480), QSize(640, 480),
                            this);

    m_pool = new FilesTransferInfoPool(m_viewContext->model(), this);
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &FilesTransferDialogImpl::onFileTransferInfoListUpdated);
    m_manager = new FilesTransferManager(m_viewContext, m_pool, this);
    m_listView = new FilesTransferListView(m_viewContext->model(), this, this);
    // Actions comes last: its constructor already calls back into this window for the pool and the
    // selected record, so m_pool and m_listView must be set.
    m_actions = new Actions(this, m_manager, m_listView);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).scaled(QMargins(1, 1, 1, 2)));
    layout->setSpacing(0);
    layout->addWidget(m_listView);
}

void FilesTransferDialogImpl::sendFilesToRoom(qint64 roomId, const QStringList& fileList, bool deleteFilesAfterUpload)
{
    m_manager->sendFilesToRoom(roomId, fileList, deleteFilesAfterUpload);
    // Visibility is checked after the hand-over, because the pool may have run empty during that
    // call and hidden the window.
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QWidget* FilesTransferDialogImpl::createFilesTransferButton(QWidget* parent)
{
    // The button reads this window's pool whenever it paints, so the window must outlive it.
    return new FilesTransferButton(m_pool, parent);
}

FileTransferInfo* FilesTransferDialogImpl::selectedFileTransferInfo() const
{
    // Only the first selected row counts; no selection gives null, which callers have to check.
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return nullptr;
    // The pool owns the record and deletes it some time after its removal, so use the pointer at
    // once and do not keep it.
    return m_listView->listModel()->fileTransferInfo(rows.first());
}

void FilesTransferDialogImpl::onFileTransferInfoListUpdated()
{
    // Hiding keeps the window and its parts alive, so the next sendFilesToRoom can show it again.
    if (m_pool->fileTransferIds().isEmpty() && isVisible())
        hide();
}

} // namespace files_transfer_dialog_impl
