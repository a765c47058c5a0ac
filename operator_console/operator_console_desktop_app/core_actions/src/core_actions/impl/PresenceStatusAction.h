#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// A checkable action that sets the own presence to Online or Away. Enabled
// while logged in or reconnecting; its check mark follows the model's own
// presence.
class PresenceStatusAction : public QAction
{
public:
    PresenceStatusAction(ViewContext* viewContext, bool isAway, const QString& text, QObject* parent);

    void adjust();
    void onTriggered();

private:
    ViewContext* m_viewContext;
    bool m_isAway;
};

class SetPresenceStatusToOnlineAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToOnlineAction(ViewContext* viewContext, QObject* parent);
};

class SetPresenceStatusToAwayAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToAwayAction(ViewContext* viewContext, QObject* parent);
};

} // namespace core_actions_impl
