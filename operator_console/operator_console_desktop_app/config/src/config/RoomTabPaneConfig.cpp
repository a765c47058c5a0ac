/*
 * Describes the room tab settings as a table of keys, members and defaults, which drives both
 * loading and the initial values.
 */
#include "config/RoomTabPaneConfig.h"

RoomTabPaneConfig::RoomTabPaneConfig()
    : FieldConfigSection(QStringLiteral("roomTabPane"))
{
    // Empty options make each key take its default, so askBeforeClosingRoom starts true.
    fromOpts(Opts());
}

const QString& RoomTabPaneConfig::staticClassName()
{
    static const QString name = QStringLiteral("RoomTabPaneConfig");
    return name;
}

const SectionFields<RoomTabPaneConfig>& RoomTabPaneConfig::fields()
{
    using C = RoomTabPaneConfig;
    // Built once, on the first call, and shared by all objects. A new member needs a row here, or
    // it stays uninitialized.
    static const SectionFields<C> table =
        SectionFields<C>()
            .add("m_acceptVisitorCallsAutomatically", &C::m_acceptVisitorCallsAutomatically, false)
            .add("m_acceptVisitorCallsAutomaticallyEnabled", &C::m_acceptVisitorCallsAutomaticallyEnabled, false)
            .add("m_askBeforeClosingRoom", &C::m_askBeforeClosingRoom, true)
            .add("m_showChatRoomsWithNewIncomingMessagesAtTheTop", &C::m_showChatRoomsWithNewIncomingMessagesAtTheTop,
                 false)
            .add("m_showHasNewMessageIcon", &C::m_showHasNewMessageIcon, true)
            .add("m_showPartyTypingIcon", &C::m_showPartyTypingIcon, true);
    return table;
}
