#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// Ends the operator's sessions on all devices; enabled only while logged in.
class ForceLogoutAction : public QAction
{
public:
    ForceLogoutAction(ViewContext* viewContext, QObject* parent);

private:
    void adjust();

    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
