#pragma once

#include "visitor_list_view/impl/IpAddressSortKey.h"
#include "visitor_list_view/impl/VisitorTableColumn.h"

#include "model_core/VisitorChatStatus.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace visitor_list_view_impl {

// The visitor table's record of one row: the cached cell texts and icons and
// what the roles need besides. Every index of the row carries its address.
struct VisitorTableModelRowData
{
    qint64 m_visitorId = 0;
    // The row's place in arrival order, rising with every row added: the
    // model's rows are sorted by it, so a row is found by binary search.
    quint64 m_sequence = 0;
    // Next to the texts, which a search reads with the marks and the
    // local-time tick with the offset: a row's record is read from memory in
    // fewer pieces.
    int m_localTimeOffsetSecs = 0;
    std::array<QString, VisitorTableColumn::ColumnsCount> m_texts;
    std::array<bool, VisitorTableColumn::ColumnsCount> m_searchMatches{};
    std::array<QPixmap, VisitorTableColumn::ColumnsCount> m_icons;
    QString m_lastVisitedPages;
    // What the location, browser and OS cells sort by when they are empty:
    // the visitor's country code, browser and OS names.
    QString m_countryCode;
    QString m_browserName;
    QString m_osName;
    VisitorChatStatus m_chatStatus = VisitorChatStatus::NotInChat;
    // The IP-address cell's sort position, kept in step with its text.
    IpAddressSortKey m_ipAddressSortKey;
    bool m_isOnSite = true;
    bool m_hasSearchPhrase = false;
};

} // namespace visitor_list_view_impl
