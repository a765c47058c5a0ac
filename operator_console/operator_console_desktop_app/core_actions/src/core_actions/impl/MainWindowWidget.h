#pragma once

class QWidget;
class ViewContext;

namespace core_actions_impl {

// The context's main window as a widget: the parent of the dialogs the core
// actions open and the window that carries their shortcuts.
class MainWindowWidget
{
public:
    // Null when the context's window is not among the top-level widgets.
    static QWidget* of(ViewContext* viewContext);
};

} // namespace core_actions_impl
