#pragma once

#include "application_config_core/FieldConfigSection.h"

// One profile's room tabs: accepting visitor calls without a click (and the
// stored copy of the server's permission for it), asking before closing,
// ordering and the tabs' indicator icons.
class RoomTabPaneConfig : public FieldConfigSection<RoomTabPaneConfig>
{
public:
    RoomTabPaneConfig();

    static const QString& staticClassName();
    // The key table: every member with its option name and default.
    static const SectionFields<RoomTabPaneConfig>& fields();

    bool operator==(const RoomTabPaneConfig& other) const = default;

    bool acceptVisitorCallsAutomatically() const { return m_acceptVisitorCallsAutomatically; }
    void setAcceptVisitorCallsAutomatically(bool value) { m_acceptVisitorCallsAutomatically = value; }
    bool acceptVisitorCallsAutomaticallyEnabled() const { return m_acceptVisitorCallsAutomaticallyEnabled; }
    void setAcceptVisitorCallsAutomaticallyEnabled(bool value) { m_acceptVisitorCallsAutomaticallyEnabled = value; }
    bool askBeforeClosingRoom() const { return m_askBeforeClosingRoom; }
    void setAskBeforeClosingRoom(bool value) { m_askBeforeClosingRoom = value; }
    bool showChatRoomsWithNewIncomingMessagesAtTheTop() const { return m_showChatRoomsWithNewIncomingMessagesAtTheTop; }
    void setShowChatRoomsWithNewIncomingMessagesAtTheTop(bool value)
    {
        m_showChatRoomsWithNewIncomingMessagesAtTheTop = value;
    }
    bool showHasNewMessageIcon() const { return m_showHasNewMessageIcon; }
    void setShowHasNewMessageIcon(bool value) { m_showHasNewMessageIcon = value; }
    bool showPartyTypingIcon() const { return m_showPartyTypingIcon; }
    void setShowPartyTypingIcon(bool value) { m_showPartyTypingIcon = value; }

private:
    // Every member is set by the key table (fields) on construction.
    bool m_acceptVisitorCallsAutomatically;
    bool m_acceptVisitorCallsAutomaticallyEnabled;
    bool m_askBeforeClosingRoom;
    bool m_showChatRoomsWithNewIncomingMessagesAtTheTop;
    bool m_showHasNewMessageIcon;
    bool m_showPartyTypingIcon;
};
