#pragma once

#include "system_tray_icon/SystemTrayIcon.h"

class ModelEvent;
class NetworkEvent;
class ViewContext;

namespace system_tray_icon_impl {

class SystemTrayIconImpl : public SystemTrayIcon
{
public:
    SystemTrayIconImpl(ViewContext* viewContext, QObject* parent);
    ~SystemTrayIconImpl() override;

private:
    // Picture and tool tip from the current state.
    void adjust();
    QString toolTip() const;
    void onNetworkEvent(const NetworkEvent& event);
    void onModelEvent(const ModelEvent& event);
    // Redraws when the number of visitors on the site changed and is shown.
    void onVisitorCountMayHaveChanged();

    ViewContext* m_viewContext;
    int m_onSiteVisitorCount = 0;
    bool m_isTwinkConnected = false;
};

} // namespace system_tray_icon_impl
