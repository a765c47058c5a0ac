/*
 * Loads the options pages' tab icons from Qt resources into the members of one shared object.
 * Pages reach it through instance() and pick their icon by member, as the proxy page does, while
 * all() gives the whole set as a list.
 */
#include "options_dialog/impl/OptionsDialogIcons.h"

#include "qtaux_gui/IconSet.h"

// Supplies the static instance() that the class declares; the constructor is private, so other
// code cannot make a second set.
OC_ICON_SET_INSTANCE(OptionsDialogIcons, options_dialog)

OptionsDialogIcons::OptionsDialogIcons()
{
    // The leading ":/" makes this a Qt resource path, so the icons are read from resources built
    // into the program and not from disk.
    const QString prefix = QStringLiteral(":/options_dialog_impl/");
    m_eventsIcon.load(prefix + QStringLiteral("events-icon.svg"));
    m_generalIcon.load(prefix + QStringLiteral("general-icon.svg"));
    m_viewIcon.load(prefix + QStringLiteral("view-icon.svg"));
    m_roomsIcon.load(prefix + QStringLiteral("rooms-icon.svg"));
    m_loginIcon.load(prefix + QStringLiteral("login-icon.svg"));
    m_diagnosticsIcon.load(prefix + QStringLiteral("diagnostics-icon.svg"));
    m_networkProxyIcon.load(prefix + QStringLiteral("network-proxy-icon.svg"));
    m_regionalIcon.load(prefix + QStringLiteral("regional-icon.svg"));
    m_textMessagePaneIcon.load(prefix + QStringLiteral("text-message-pane-icon.svg"));
    m_messageInputAreaIcon.load(prefix + QStringLiteral("message-input-area-icon.svg"));
}

QList<const SvgIcon*> OptionsDialogIcons::all() const
{
    // The pointers refer to members of this object and are valid as long as it is. The list is
    // written by hand: a new icon needs a member, a load call above and an entry here, at the
    // place that matches its declaration.
    return {&m_eventsIcon, &m_generalIcon, &m_viewIcon, &m_roomsIcon, &m_loginIcon, &m_diagnosticsIcon,
            &m_networkProxyIcon, &m_regionalIcon, &m_textMessagePaneIcon, &m_messageInputAreaIcon};
}
