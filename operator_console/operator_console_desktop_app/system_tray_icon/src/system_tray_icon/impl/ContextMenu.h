#pragma once

#include <QMenu>

class ViewContext;

namespace system_tray_icon_impl {

// The tray icon's menu: options, update check, login, presence, show/hide,
// close and exit, each the shared action of its set. It has no parent
// widget; the icon gives it the look of its main window's palette.
class ContextMenu : public QMenu
{
public:
    explicit ContextMenu(ViewContext* viewContext);
};

} // namespace system_tray_icon_impl
