#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// Opens and closes the window's network diagnostics window; checked while it
// is open. Shown only when the program was started with "--diagnostics".
class NetworkDiagnosticsAction : public QAction
{
    Q_OBJECT
public:
    NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent);

private slots:
    void onTriggered(bool checked);
    void onNetworkDiagnosticsWidgetDestroyed();

private:
    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
