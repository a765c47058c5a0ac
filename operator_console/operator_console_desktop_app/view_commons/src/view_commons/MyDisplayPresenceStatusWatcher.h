#pragma once

#include "view_commons/MyDisplayPresenceStatus.h"

#include <QObject>

class ModelEvent;
class NetworkEvent;
class NetworkState;
class ViewContext;

// Keeps the displayed presence of one main window up to date: recomputed on
// every change of the network state and of the own presence, and announced
// when it changes. All views of one window share one watcher.
class MyDisplayPresenceStatusWatcher : public QObject
{
    Q_OBJECT

public:
    // The watcher among the context's descendants, or a new one as its child.
    static MyDisplayPresenceStatusWatcher* instance(ViewContext* viewContext);

    explicit MyDisplayPresenceStatusWatcher(ViewContext* viewContext);

    const MyDisplayPresenceStatus& status() const { return m_status; }

    // The status for that network state and the model's own presence.
    MyDisplayPresenceStatus compose(const NetworkState& networkState) const;

signals:
    // After a change; the new status is status().
    void changed(MyDisplayPresenceStatus oldDisplayPresenceStatus);

public slots:
    void refresh();
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);

private:
    ViewContext* m_viewContext;
    MyDisplayPresenceStatus m_status = MyDisplayPresenceStatus::Offline;
};
