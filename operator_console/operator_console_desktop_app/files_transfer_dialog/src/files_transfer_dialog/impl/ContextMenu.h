#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class QListView;

namespace files_transfer_dialog_impl {

class Actions;

// The transfer list's context menu: the window's actions for the row under
// the mouse, nothing outside the rows.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ContextMenu(Actions* actions, QListView* view);

private:
    Actions* m_actions;
};

} // namespace files_transfer_dialog_impl
