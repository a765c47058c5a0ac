/*
 * Fills the menu with the shared QAction objects, so their enabled state and trigger handling come
 * along from Actions.
 */
#include "files_transfer_dialog/impl/ContextMenu.h"

#include "files_transfer_dialog/impl/Actions.h"

#include <QCursor>
#include <QListView>

namespace files_transfer_dialog_impl {

ContextMenu::ContextMenu(Actions* actions, QListView* view)
    : ContextMenuBase(view)
    , m_actions(actions)
{
    // indexAt expects viewport coordinates, hence the mapping from the global cursor position; the
    // position is read at construction, so the menu must be built when it is requested.
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QCursor::pos()));
    if (!index.isValid())
        return;
    addAction(m_actions->openFileLocationAction());
    setDefaultAction(m_actions->openFileLocationAction());
    addSeparator();
    addAction(m_actions->terminateAction());
    addAction(m_actions->repeatAction());
    addAction(m_actions->terminateAllTransfersAction());
    addSeparator();
    addAction(m_actions->removeAction());
}

} // namespace files_transfer_dialog_impl
