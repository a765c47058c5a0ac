#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QList>
#include <QString>

// The tab icons of the application's options pages, loaded once from the
// options dialog's resource set.
class OptionsDialogIcons
{
public:
    static const OptionsDialogIcons& instance();

    SvgIcon m_eventsIcon;
    SvgIcon m_generalIcon;
    SvgIcon m_viewIcon;
    SvgIcon m_roomsIcon;
    SvgIcon m_loginIcon;
    SvgIcon m_diagnosticsIcon;
    SvgIcon m_networkProxyIcon;
    SvgIcon m_regionalIcon;
    SvgIcon m_textMessagePaneIcon;
    SvgIcon m_messageInputAreaIcon;

    // The ten icons in member order.
    QList<const SvgIcon*> all() const;

private:
    OptionsDialogIcons();
};
