/*
 * Serves the visitor table from one prepared record per visitor, so that painting a cell mostly
 * returns a text or icon made earlier. Model events, a change of room or profile and a one-second
 * timer rework the records and then signal the changed cells. m_data holds the records in row
 * order with a search key for each cell text, and m_rowDataByVisitorId finds a record by visitor.
 * Code that changes a text must renew its key too, or setSearchText() may pass over the cell.
 * While the list is frozen no rows come or go; leaving visitors turn grey, and unfreezing reloads
 * everything.
 */
#include "visitor_list_view/impl/VisitorTableModel.h"

#include "visitor_list_view/impl/TextSearchKey.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModelRowDataDataProvider.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "qtaux_core/prime/Assertion.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace visitor_list_view_impl {

namespace visitor_table_model_cpp {

    constexpr int kLastColumn = VisitorTableColumn::ColumnsCount - 1;

    // Answers for a visitor that cannot be found, so that the cell code can call methods on the
    // result without testing for null.
    const Visitor* nullVisitor()
    {
        static const Visitor visitor;
        return &visitor;
    }

    // Also the background of the row whose chat is in the current room, see background().
    const QColor& searchMatchColor(bool dark)
    {
        static const QColor darkColor(27, 114, 27);
        static const QColor lightColor(186, 239, 186);
        return dark ? darkColor : lightColor;
    }

    // Call it only for the four room events that onModelEvent() groups together: the default
    // branch casts whatever is left to RoomRelationTypeChangedModelEvent.
    qint64 roomIdOfEvent(const ModelEvent& event)
    {
        switch (event.type().value()) {
        case ModelEventType::RoomCreatedModelEvent:
            return static_cast<const RoomCreatedModelEvent&>(event).roomId();
        case ModelEventType::RoomDeletedModelEvent:
            return static_cast<const RoomDeletedModelEvent&>(event).roomId();
        case ModelEventType::RoomStatusChangedModelEvent:
            return static_cast<const RoomStatusChangedModelEvent&>(event).roomId();
        default:
            return static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId();
        }
    }

    // A row whose cells' keys allow the search text, or which an earlier search
    // may have marked: its record is read.
    struct SearchCandidate
    {
        // The row number at the time of collecting; it holds only until rows are added or removed.
        int row = 0;
        VisitorTableModelRowData* rowData = nullptr;
        // Bit n: the key of column n's text allows the search text.
        quint32 columns = 0;
    };

    // The rows to read for a search whose text has the given key, in row order;
    // marked holds, sorted, the records that may carry marks.
    std::vector<SearchCandidate> searchCandidates(VisitorTableRowList& rows, quint64 searchedKey,
                                                  const std::vector<const VisitorTableModelRowData*>& marked)
    {
        // The counter runs on across the blocks, since i starts at 0 in each. Note that
        // entries[i].row is the record, while row is its number.
        std::vector<SearchCandidate> candidates;
        int row = 0;
        rows.forEachBlock([&](std::span<const VisitorTableRowList::Entry> entries,
                              std::span<VisitorTableRowList::CellKeys> keys) {
            for (std::size_t i = 0; i < entries.size(); ++i, ++row) {
                // If only the keys of columns 0 and 8 allow the text, the bits give 1 + 256 = 257.
                // The 14 columns fit well into 32 bits.
                quint32 columns = 0;
                for (std::size_t column = 0; column < keys[i].size(); ++column)
                    columns |= quint32(TextSearchKey::mayContain(keys[i][column], searchedKey)) << column;
                // A row marked earlier is taken even when no key allows the new text, because its
                // old marks have to be removed.
                if (columns != 0 || (!marked.empty() && std::binary_search(marked.cbegin(), marked.cend(), entries[i].row)))
                    candidates.push_back({row, entries[i].row, columns});
            }
        });
        return candidates;
    }

    // Asks for a row's cells, which lie all over memory, ahead of their use:
    // first the record's texts and search marks, then, a few rows on, the
    // characters of the texts that may match.
    void prefetchRecordTexts(const VisitorTableModelRowData* rowData)
    {
        // Relies on m_searchMatches lying behind m_texts in the record, since the loop walks from
        // the start of one to the end of the other.
        const auto* first = reinterpret_cast<const char*>(&rowData->m_texts);
        const auto* end = reinterpret_cast<const char*>(&rowData->m_searchMatches) + sizeof(rowData->m_searchMatches);
        for (const char* line = first; line < end; line += 64)
            __builtin_prefetch(line);
        // The start need not lie on a cache line's edge, so steps of 64 bytes can miss the last
        // line. From offset 48 with 100 bytes the loop asks at 48 and 112; the last byte, at 147,
        // lies in the line from 128 on.
        __builtin_prefetch(end - 1);
    }

    // Reads the string objects inside the record, so it is meant to run after
    // prefetchRecordTexts() has had time to bring them in.
    void prefetchCharacters(const SearchCandidate& candidate)
    {
        for (std::size_t column = 0; column < candidate.rowData->m_texts.size(); ++column) {
            if ((candidate.columns >> column) & 1)
                __builtin_prefetch(candidate.rowData->m_texts[column].constData());
        }
    }

    // Calls use(row, keys) for each row in order, while the rows further on are
    // asked for ahead of their use: far for the row twice kAheadRows on, then
    // near for the row kAheadRows on.
    template <typename Far, typename Near, typename Use>
    void forEachRowFetchingAhead(VisitorTableRowList& rows, const Far& far, const Near& near, const Use& use)
    {
        // For i = 0 row 4 gets the far request and row 2 the near one, which row 2 had as the far
        // one two steps earlier in a longer run. The near step may therefore read the record
        // itself.
        constexpr std::size_t kAheadRows = 2;
        rows.forEachBlock([&](std::span<const VisitorTableRowList::Entry> entries,
                              std::span<VisitorTableRowList::CellKeys> keys) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // The look-ahead ends at the block's end. The first rows of the next block are
                // used without an early request, which costs time but changes no result.
                if (i + 2 * kAheadRows < entries.size())
                    far(entries[i + 2 * kAheadRows].row);
                if (i + kAheadRows < entries.size())
                    near(entries[i + kAheadRows].row);
                use(entries[i].row, keys[i]);
            }
        });
    }

} // namespace visitor_table_model_cpp

// Takes a copy of the profile's table settings; onProfileUpdated() compares later settings with it
// to find the columns to redo.
VisitorTableModel::VisitorTableModel(ViewContext* viewContext, QWidget* parent)
    : QAbstractTableModel(parent)
    , m_viewContext(viewContext)
    , m_parentWidget(parent)
    , m_config(VisitorTableConfig::getFrom(viewContext->profile()))
    , m_timer(new QTimer(this))
{
    connect(viewContext, &ViewContext::currentRoomChanged, this, &VisitorTableModel::onCurrentRoomChanged);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &VisitorTableModel::onProfileUpdated);
    connect(viewContext->model(), &Model::modelEvent, this, &VisitorTableModel::onModelEvent);
    connect(m_timer, &QTimer::timeout, this, &VisitorTableModel::refreshLocalTimes);
    m_timer->start(1000);
    // The first load is queued and runs from the event loop, so the model is empty when the
    // constructor returns.
    QMetaObject::invokeMethod(this, &VisitorTableModel::reload, Qt::QueuedConnection);
}

VisitorTableModel::~VisitorTableModel()
{
    // The list holds plain pointers, and the model owns the records behind them.
    qDeleteAll(m_data);
}

int VisitorTableModel::rowCount(const QModelIndex&) const
{
    return m_data.count();
}

int VisitorTableModel::columnCount(const QModelIndex&) const
{
    return VisitorTableColumn::ColumnsCount;
}

// The index carries the record's pointer. hasIndex() checks the range first, so m_data.at() is not
// asked for a row that does not exist.
QModelIndex VisitorTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, m_data.at(row));
}

// Counts the chat column in, although font() and foreground() treat a chat cell as a link only
// when its status is MyChat. setHoveredIndex() uses this to decide which cells to repaint.
bool VisitorTableModel::isLinkColumn(int column)
{
    return column == VisitorTableColumn::IspColumn || column == VisitorTableColumn::ChatStatusColumn
        || column == VisitorTableColumn::CurrentPageColumn || column == VisitorTableColumn::ReferrerColumn;
}

QString VisitorTableModel::columnTitle(int column)
{
    switch (column) {
    case VisitorTableColumn::LocationColumn: return ViewCommonsPhrases::location();
    case VisitorTableColumn::LocalTimeColumn: return VisitorListPhrases::localTime();
    case VisitorTableColumn::IpAddressColumn: return VisitorListPhrases::ipAddress();
    case VisitorTableColumn::HostColumn: return VisitorListPhrases::host();
    case VisitorTableColumn::IspColumn: return VisitorListPhrases::ispCompany();
    case VisitorTableColumn::ChatStatusColumn: return VisitorListPhrases::chat();
    case VisitorTableColumn::HitsColumn: return VisitorListPhrases::hits();
    case VisitorTableColumn::DurationColumn: return VisitorListPhrases::duration();
    case VisitorTableColumn::CurrentPageColumn: return VisitorListPhrases::currentPage();
    case VisitorTableColumn::CustomFieldsColumn: return VisitorListPhrases::customFields();
    case VisitorTableColumn::ReferrerColumn: return VisitorListPhrases::referrer();
    case VisitorTableColumn::BrowserColumn: return VisitorListPhrases::browser();
    case VisitorTableColumn::OsColumn: return VisitorListPhrases::os();
    case VisitorTableColumn::UserAgentColumn: return VisitorListPhrases::userAgent();
    default: return QString();
    }
}

QVariant VisitorTableModel::data(const QModelIndex& index, int role) const
{
    // Also catches an index kept from before rows were removed, whose row may now lie past the
    // end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= VisitorTableColumn::ColumnsCount)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const VisitorTableModelRowData* rowData = m_data.at(row);
    switch (role) {
    case Qt::DisplayRole:
        return rowData->m_texts[column];
    case Qt::DecorationRole:
        return rowData->m_icons[column];
    case Qt::ToolTipRole:
        return toolTip(row, column);
    case Qt::FontRole:
        return font(row, column);
    case Qt::TextAlignmentRole:
        if (column == VisitorTableColumn::LocalTimeColumn || column == VisitorTableColumn::HitsColumn
            || column == VisitorTableColumn::DurationColumn)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return background(row, column);
    case Qt::ForegroundRole:
        return foreground(row, column);
    case LinkRole:
        return link(row, column);
    case VisitorRole:
        // The pointer travels as void*, so the reader has to take it out as void* and cast it back
        // to const Visitor*, as the tool tip does. It may point to a copy in m_departedVisitors,
        // which reload() clears, so it is not for keeping.
        return QVariant::fromValue(static_cast<void*>(const_cast<Visitor*>(visitorOfRow(row))));
    case LastVisitedPagesRole:
        return rowData->m_lastVisitedPages;
    default:
        return QVariant();
    }
}

QVariant VisitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// With the rich tool tip switched on this gives an empty text, so that the plain tip does not
// compete with it.
QVariant VisitorTableModel::toolTip(int row, int column) const
{
    if (m_config.showGeneralInfoTooltip())
        return QString();
    const VisitorTableModelRowData* rowData = m_data.at(row);
    if (!rowData->m_texts[column].isEmpty())
        return rowData->m_texts[column];
    // Reached only for a cell without text. These four columns can then still tell in words what
    // their settings keep out of the cell.
    switch (column) {
    case VisitorTableColumn::LocationColumn:
        return VisitorTableModelRowDataDataProvider::fullLocationText(visitorOfRow(row));
    case VisitorTableColumn::ChatStatusColumn:
        return VisitorTableModelRowDataDataProvider::chatStatusText(rowData->m_chatStatus);
    case VisitorTableColumn::BrowserColumn:
        return visitorOfRow(row)->userAgentSummary().browserDisplayText();
    case VisitorTableColumn::OsColumn:
        return visitorOfRow(row)->userAgentSummary().osDisplayText();
    default:
        return QString();
    }
}

QVariant VisitorTableModel::font(int row, int column) const
{
    // The hovered cell is stored as a point with the column as x and the row as y.
    const bool hovered = m_hoveredCell == QPoint(column, row);
    const VisitorTableModelRowData* rowData = m_data.at(row);
    switch (column) {
    case VisitorTableColumn::IspColumn:
    case VisitorTableColumn::CurrentPageColumn:
        return cellFont(hovered, false);
    case VisitorTableColumn::ChatStatusColumn:
        if (hovered && rowData->m_chatStatus == VisitorChatStatus::MyChat)
            return cellFont(true, false);
        // An empty variant leaves the font to the view.
        return QVariant();
    case VisitorTableColumn::ReferrerColumn:
        return cellFont(hovered, rowData->m_hasSearchPhrase);
    default:
        return QVariant();
    }
}

// The first rule that applies wins: a search mark, then the grey of a visitor who is not on site,
// then the colour for the chat in the current room. A search mark therefore stays visible on a
// grey row.
QVariant VisitorTableModel::background(int row, int column) const
{
    using namespace visitor_table_model_cpp;
    const VisitorTableModelRowData* rowData = m_data.at(row);
    const bool dark = MPalette::fromObject(m_parentWidget)->isDark();
    if (rowData->m_searchMatches[column])
        return searchMatchColor(dark);
    // A factor of 100 leaves the grey as it is on a light palette. On a dark one it is 250, which
    // divides the brightness by 2.5, from 211 to about 84.
    if (!rowData->m_isOnSite)
        return QColor(211, 211, 211).darker(100 + 150 * int(dark));
    if (rowData->m_chatStatus == VisitorChatStatus::MyChat) {
        Room* room = model()->visitorToRoomRelations()->roomByVisitorId(rowData->m_visitorId);
        if (room != nullptr && m_viewContext->isCurrentRoom(room))
            return searchMatchColor(dark);
    }
    return QVariant();
}

QVariant VisitorTableModel::foreground(int row, int column) const
{
    const bool isLinkCell = column == VisitorTableColumn::IspColumn || column == VisitorTableColumn::CurrentPageColumn
        || column == VisitorTableColumn::ReferrerColumn
        || (column == VisitorTableColumn::ChatStatusColumn
            && m_data.at(row)->m_chatStatus == VisitorChatStatus::MyChat);
    if (!isLinkCell)
        return QVariant();
    return MPalette::fromObject(m_parentWidget)->link();
}

QVariant VisitorTableModel::link(int row, int column) const
{
    switch (column) {
    case VisitorTableColumn::IspColumn: {
        // The domain is lowered and trimmed before the tests, so that they also hold for capitals
        // and surrounding spaces. A domain with a scheme is used as it is; another one gets the
        // http scheme and, unless it already starts with it, the www prefix.
        const QString domain = visitorOfRow(row)->geoLocationInfo().ispDomainName().toLower().trimmed();
        if (domain.isEmpty())
            return QVariant();
        if (domain.startsWith(QLatin1String("http://")) || domain.startsWith(QLatin1String("https://")))
            return domain;
        return QStringLiteral("http://")
            + (domain.startsWith(QLatin1String("www.")) ? domain : QStringLiteral("www.") + domain);
    }
    case VisitorTableColumn::CurrentPageColumn:
        return visitorOfRow(row)->navigations().lastPage().location();
    case VisitorTableColumn::ReferrerColumn:
        return visitorOfRow(row)->referrer();
    // The chat column ends here as well: it counts as a link column for hovering but has no
    // address to open.
    default:
        return QVariant();
    }
}

QFont VisitorTableModel::cellFont(bool underline, bool bold) const
{
    // Starts from the parent widget's font, so the cells follow its family and size.
    QFont font = m_parentWidget->font();
    font.setUnderline(underline);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The lenient way in for callers with a row from outside: a bad row gives null, where
// visitorOfRow() asserts.
const Visitor* VisitorTableModel::visitorAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return visitorByVisitorId(m_data.at(row)->m_visitorId);
}

// Does not return null. The pool is asked first; while the list is frozen, the copies kept for
// departed visitors come next. If both fail, the miss is logged and an empty visitor is returned.
const Visitor* VisitorTableModel::visitorByVisitorId(qint64 visitorId) const
{
    using namespace visitor_table_model_cpp;
    const Visitor* visitor = model()->visitorPool()->visitorByVisitorId(visitorId);
    if (visitor == nullptr && m_isFrozen) {
        auto found = m_departedVisitors.constFind(visitorId);
        // The result points into m_departedVisitors, so it must not outlive that entry.
        if (found != m_departedVisitors.constEnd())
            visitor = &found.value();
    }
    if (visitor != nullptr)
        return visitor;
    qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
    return nullVisitor();
}

const Visitor* VisitorTableModel::visitorOfRow(int row) const
{
    OC_ASSERT(0 <= row && row < m_data.count());
    return visitorByVisitorId(m_data.at(row)->m_visitorId);
}

int VisitorTableModel::rowByVisitorId(qint64 visitorId) const
{
    // An unknown id gives a null record and so the row -1, which callers use to test whether a
    // visitor has a row.
    const VisitorTableModelRowData* rowData = m_rowDataByVisitorId.value(visitorId);
    return rowData != nullptr ? rowOf(rowData) : -1;
}

int VisitorTableModel::rowOf(const VisitorTableModelRowData* rowData) const
{
    return m_data.positionOf(rowData);
}

Model* VisitorTableModel::model() const
{
    return m_viewContext->model();
}

// Freezing leaves the rows alone. Unfreezing reloads, which drops the grey rows and brings in the
// visitors who came meanwhile.
void VisitorTableModel::setFrozen(bool frozen)
{
    if (frozen == m_isFrozen)
        return;
    m_isFrozen = frozen;
    if (!frozen)
        reload();
}

// An empty search text matches nothing here. QString::contains() finds an empty text in any
// string, so without the test all cells would be marked.
bool VisitorTableModel::matches(const QString& text) const
{
    return !m_searchText.isEmpty() && text.contains(m_searchText, m_searchCaseSensitivity);
}

void VisitorTableModel::setSearchText(const QString& text)
{
    using namespace visitor_table_model_cpp;
    // Compared under the current case setting: in a case-insensitive search, going from "Abc" to
    // "abc" cannot change a mark. The new spelling is stored all the same, because a later switch
    // to case-sensitive tests with it.
    const bool unchanged = QString::compare(text, m_searchText, m_searchCaseSensitivity) == 0;
    m_searchText = text;
    if (unchanged)
        return;
    if (text.isEmpty()) {
        clearSearchMatches();
        return;
    }
    // Only the rows some cell of which may match, by the keys, or which may
    // carry marks of the search before are read.
    std::vector<const VisitorTableModelRowData*> marked;
    marked.reserve(static_cast<std::size_t>(m_visitorsWithSearchMatches.size()));
    for (const qint64 visitorId : std::as_const(m_visitorsWithSearchMatches)) {
        // Removing a row does not take its visitor out of the set, so an id may have no record any
        // more and is skipped.
        if (const VisitorTableModelRowData* rowData = m_rowDataByVisitorId.value(visitorId))
            marked.push_back(rowData);
    }
    // searchCandidates() looks the records up by binary search, which needs them sorted.
    std::sort(marked.begin(), marked.end());
    // Emptied before the pass; noteSearchMatches() puts back the rows that end up with a mark.
    m_visitorsWithSearchMatches.clear();
    const std::vector<SearchCandidate> candidates = searchCandidates(m_data, TextSearchKey::of(text), marked);
    constexpr std::size_t kAhead = 2;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Two stages again: first the record four candidates on, then, two candidates on, the
        // characters its strings point to.
        if (i + 2 * kAhead < candidates.size())
            prefetchRecordTexts(candidates[i + 2 * kAhead].rowData);
        if (i + kAhead < candidates.size())
            prefetchCharacters(candidates[i + kAhead]);
        const SearchCandidate& candidate = candidates[i];
        VisitorTableModelRowData* rowData = candidate.rowData;
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            // A key can only rule a text out. A set bit therefore still needs the real comparison,
            // while a clear bit means no match and takes an old mark away.
            const bool match = ((candidate.columns >> column) & 1) && matches(rowData->m_texts[column]);
            if (match == rowData->m_searchMatches[column])
                continue;
            rowData->m_searchMatches[column] = match;
            // Same result as index(), without looking the record up again.
            const QModelIndex cell = createIndex(candidate.row, column, rowData);
            // A slot on this signal must not add or remove rows: the remaining candidates hold row
            // numbers and record pointers collected before the loop.
            emit dataChanged(cell, cell, {Qt::BackgroundRole});
        }
        noteSearchMatches(rowData);
    }
}

// Only adds to the set. A visitor whose marks have gone since may stay in it, which costs a
// needless visit later; a marked row missing from it would keep its marks when the search is
// cleared.
void VisitorTableModel::noteSearchMatches(const VisitorTableModelRowData* rowData)
{
    for (const bool match : rowData->m_searchMatches) {
        if (match) {
            m_visitorsWithSearchMatches.insert(rowData->m_visitorId);
            return;
        }
    }
}

void VisitorTableModel::clearSearchMatches()
{
    // Rows are collected and sorted first, so that the signals go out from top to bottom whatever
    // the order of the set.
    QList<int> rows;
    rows.reserve(m_visitorsWithSearchMatches.size());
    for (const qint64 visitorId : std::as_const(m_visitorsWithSearchMatches)) {
        const VisitorTableModelRowData* rowData = m_rowDataByVisitorId.value(visitorId);
        if (const int row = rowData != nullptr ? rowOf(rowData) : -1; row >= 0)
            rows.append(row);
    }
    m_visitorsWithSearchMatches.clear();
    std::sort(rows.begin(), rows.end());
    for (const int row : std::as_const(rows)) {
        VisitorTableModelRowData* rowData = m_data.at(row);
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            if (!rowData->m_searchMatches[column])
                continue;
            rowData->m_searchMatches[column] = false;
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell, {Qt::BackgroundRole});
        }
    }
}

void VisitorTableModel::setSearchCaseSensitivity(Qt::CaseSensitivity cs)
{
    if (cs == m_searchCaseSensitivity)
        return;
    m_searchCaseSensitivity = cs;
    if (m_searchText.isEmpty())
        return;
    // A case-sensitive match is always a case-insensitive one: only the
    // cells on one side can flip.
    const bool retestMatched = cs == Qt::CaseSensitive;
    int row = 0;
    for (VisitorTableModelRowData* rowData : m_data) {
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            // Switching to case-sensitive with the text "ab" tests the marked cells again: "AB"
            // loses its mark and "cab" keeps it. In the other direction only the unmarked cells
            // are tested, and "AB" gains one.
            if (rowData->m_searchMatches[column] != retestMatched)
                continue;
            const bool match = matches(rowData->m_texts[column]);
            if (match == rowData->m_searchMatches[column])
                continue;
            rowData->m_searchMatches[column] = match;
            const QModelIndex cell = createIndex(row, column, rowData);
            emit dataChanged(cell, cell, {Qt::BackgroundRole});
        }
        noteSearchMatches(rowData);
        ++row;
    }
}

// Moves the hover underline. The old index is taken before m_hoveredCell changes, and the new
// position is stored before the signals, because font() compares with it when the view asks again.
void VisitorTableModel::setHoveredIndex(const QModelIndex& index)
{
    const QPoint pos = index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
    if (pos == m_hoveredCell)
        return;
    const QModelIndex old = hoveredIndex();
    m_hoveredCell = pos;
    if (old.isValid() && isLinkColumn(old.column()))
        emit dataChanged(old, old, {Qt::FontRole});
    if (index.isValid() && isLinkColumn(index.column()))
        emit dataChanged(index, index, {Qt::FontRole});
}

// Made anew from the position at each call; a position past the last row gives an invalid index.
QModelIndex VisitorTableModel::hoveredIndex() const
{
    if (m_hoveredCell.x() < 0 || m_hoveredCell.y() < 0)
        return QModelIndex();
    return index(m_hoveredCell.y(), m_hoveredCell.x());
}

// Rebuilds all rows from the visitors on site. While the pool is loading it only notes the wish,
// and the event for the end of loading calls it again.
void VisitorTableModel::reload()
{
    if (model()->visitorPool()->isLoading()) {
        // The visitors loaded so far come with the reload at the loading's end.
        m_isReloadPending = true;
        return;
    }
    m_isReloadPending = false;
    // The reset has to be announced before the records are deleted, since the indexes in use carry
    // pointers to them.
    beginResetModel();
    qDeleteAll(m_data);
    m_data.clear();
    // The lookup map would point to deleted records if it were not emptied with the list. The
    // departed copies and the marked ids belong to the old rows as well.
    m_rowDataByVisitorId.clear();
    m_departedVisitors.clear();
    m_visitorsWithSearchMatches.clear();
    const QList<Visitor*> visitors = model()->visitorPool()->onSiteVisitors();
    for (const Visitor* visitor : visitors)
        appendRow(createRowData(*visitor));
    // The new list may be shorter, and the hover position would then lie past its end.
    if (m_hoveredCell.y() >= rowCount())
        m_hoveredCell = QPoint(-1, -1);
    endResetModel();
}

// Builds a complete record that is not yet in the list. The caller owns it until appendRow() takes
// it over; m_sequence is left to the caller's side as well.
VisitorTableModelRowData* VisitorTableModel::createRowData(const Visitor& visitor) const
{
    const VisitorTableModelRowDataDataProvider provider(&visitor, model(), &m_config, DpiInfo(m_parentWidget));
    auto* rowData = new VisitorTableModelRowData;
    rowData->m_visitorId = visitor.visitorId();
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        rowData->m_texts[column] = provider.text(column);
        rowData->m_icons[column] = provider.icon(column);
        // Tested against the running search, so that a new or renewed row has its marks from the
        // start.
        if (!m_searchText.isEmpty())
            rowData->m_searchMatches[column] = matches(rowData->m_texts[column]);
    }
    // Made from the cell's text, so it has to come after the loop that fills the texts.
    rowData->m_ipAddressSortKey = IpAddressSortKey::fromText(rowData->m_texts[VisitorTableColumn::IpAddressColumn]);
    rowData->m_lastVisitedPages = provider.lastVisitedPages();
    rowData->m_countryCode = visitor.geoLocationInfo().countryCode();
    rowData->m_browserName = visitor.userAgentSummary().browserDisplayText();
    rowData->m_osName = visitor.userAgentSummary().osDisplayText();
    rowData->m_chatStatus = model()->visitorChatStatus(visitor.visitorId());
    // Stored so that refreshLocalTimes() can renew the time text without looking the visitor up.
    rowData->m_localTimeOffsetSecs = VisitorTableModelRowDataDataProvider::localTimeOffsetSecs(visitor.geoLocationInfo());
    rowData->m_isOnSite = visitor.presenceStatus() == VisitorPresenceStatus::OnSite;
    // Lets font() show the referrer in bold.
    rowData->m_hasSearchPhrase = !visitor.referrerSummary().text().isEmpty();
    return rowData;
}

void VisitorTableModel::onModelEvent(const ModelEvent& event)
{
    using namespace visitor_table_model_cpp;
    switch (event.type().value()) {
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::RoomRelationTypeChangedModelEvent: {
        QList<qint64> visitorIds;
        // A room without a visitor leaves the list empty, and the update then does nothing.
        appendVisitorOfRoom(roomIdOfEvent(event), &visitorIds);
        updateVisitorsChatStatus(visitorIds);
        break;
    }
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent: {
        const auto& relationEvent = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
        QList<qint64> visitorIds = relationEvent.addedOrChangedRelations().keys()
            + relationEvent.removedOrChangedRelations().keys();
        // A visitor can stand among both the added and the removed relations. std::unique() only
        // drops neighbours that are equal, so the ids are sorted first and each visitor is updated
        // once.
        std::sort(visitorIds.begin(), visitorIds.end());
        visitorIds.erase(std::unique(visitorIds.begin(), visitorIds.end()), visitorIds.end());
        updateVisitorsChatStatus(visitorIds);
        break;
    }
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        onVisitorPoolUpdatedModelEvent(static_cast<const VisitorPoolUpdatedModelEvent&>(event));
        break;
    case ModelEventType::VisitorPoolClearedModelEvent:
        reload();
        break;
    case ModelEventType::VisitorPoolLoadingFinishedModelEvent:
        // Only a reload that was put off during the loading is made up for here; reload() itself
        // clears the flag.
        if (m_isReloadPending)
            reload();
        break;
    default:
        break;
    }
}

void VisitorTableModel::appendVisitorOfRoom(qint64 roomId, QList<qint64>* visitorIds) const
{
    qint64 visitorId = 0;
    if (model()->visitorToRoomRelations()->visitorIdByRoomId(roomId, &visitorId))
        visitorIds->append(visitorId);
}

// Both the room left and the room entered count, since background() colours the row of the current
// room's visitor. One row loses the colour and the other gains it.
void VisitorTableModel::onCurrentRoomChanged(qint64, qint64 oldCurrentRoomId)
{
    QList<qint64> visitorIds;
    appendVisitorOfRoom(oldCurrentRoomId, &visitorIds);
    if (Room* room = m_viewContext->currentRoom())
        appendVisitorOfRoom(room->roomId(), &visitorIds);
    updateVisitorsChatStatus(visitorIds);
}

// Sorts the visitors into departed, changed and added ones and then applies the three lists
// according to whether the list is frozen.
void VisitorTableModel::onVisitorPoolUpdatedModelEvent(const VisitorPoolUpdatedModelEvent& event)
{
    VisitorPool* pool = model()->visitorPool();
    QList<Visitor> departed = event.deletedVisitors();
    QList<Visitor> changed;
    QList<Visitor> added;
    for (const Visitor& old : event.oldUpdatedVisitors()) {
        // The event carries the state before the update, so only the id is taken from it and the
        // present state is read from the pool.
        const Visitor* visitor = pool->visitorByVisitorId(old.visitorId());
        if (visitor == nullptr) {
            qCritical().noquote() << ModelUtil::visitorNotFoundText(old.visitorId());
            continue;
        }
        // A visitor on site without a row counts as added, for instance one who has come back. One
        // no longer on site loses the row, or, in a frozen list, is updated in place and turns
        // grey.
        if (visitor->presenceStatus() == VisitorPresenceStatus::OnSite)
            (rowByVisitorId(visitor->visitorId()) == -1 ? added : changed).append(*visitor);
        else
            (m_isFrozen ? changed : departed).append(*visitor);
    }
    for (qint64 visitorId : event.createdVisitorIds()) {
        const Visitor* visitor = pool->visitorByVisitorId(visitorId);
        if (visitor == nullptr) {
            qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
            continue;
        }
        // A visitor created but not on site gets no row.
        if (visitor->presenceStatus() == VisitorPresenceStatus::OnSite)
            added.append(*visitor);
    }
    // The added visitors are left out while the list is frozen; the reload on unfreezing brings
    // them in.
    if (m_isFrozen) {
        // A row already grey whose visitor now leaves the pool keeps its
        // copy too, so that it still answers with its last data.
        markVisitorsDeparted(departed);
        updateVisitors(changed);
    } else {
        // Each step finds its rows by visitor id, so the removal does not lead the update to a
        // wrong row.
        removeVisitors(departed);
        updateVisitors(changed);
        addVisitors(added);
    }
}

void VisitorTableModel::removeVisitors(const QList<Visitor>& visitors)
{
    if (visitors.isEmpty())
        return;
    QList<int> rows;
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.visitorId());
        if (row != -1)
            rows.append(row);
    }
    removeRowNumbers(rows);
}

// Removes neighbouring rows in one go, from the bottom up, so that the smaller numbers still
// waiting stay right. Rows 7, 3, 2 and 4 are sorted to 2, 3, 4, 7 and give removeRows(7, 1) and
// then removeRows(2, 3).
void VisitorTableModel::removeRowNumbers(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    while (!rows.isEmpty()) {
        const int last = rows.takeLast();
        int count = 1;
        while (!rows.isEmpty() && rows.last() == last - count) {
            rows.removeLast();
            ++count;
        }
        removeRows(last - count + 1, count, QModelIndex());
    }
}

bool VisitorTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount() || count <= 0)
        return false;
    // A count reaching past the end is cut: with 10 rows, removing 5 from row 8 removes 2.
    count = qMin(count, rowCount() - row);
    const bool hasHoveredCell = m_hoveredCell.y() >= 0;
    // The hover is a position and does not move with its record. The record there now is about to
    // move up and lose the underline, so it is repainted; the one that takes its place is
    // repainted after the removal.
    if (hasHoveredCell && m_hoveredCell.y() >= row + count) {
        const QModelIndex hovered = hoveredIndex();
        emit dataChanged(hovered, hovered, {Qt::FontRole});
    }
    // Qt wants the last row itself, not the one after it, hence the - 1.
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = row; i < row + count; ++i) {
        // The id is read from the record, so the map entry has to go before the record is deleted.
        m_rowDataByVisitorId.remove(m_data.at(i)->m_visitorId);
        delete m_data.at(i);
    }
    m_data.remove(row, count);
    endRemoveRows();
    if (hasHoveredCell) {
        // Some record still lies at the hover position and now gets the underline; otherwise the
        // position is past the end and the hover is given up.
        if (m_hoveredCell.y() < rowCount()) {
            const QModelIndex hovered = hoveredIndex();
            emit dataChanged(hovered, hovered, {Qt::FontRole});
        } else {
            m_hoveredCell = QPoint(-1, -1);
        }
    }
    return true;
}

// Takes over the record and enters it in the list and the map. It sends no signals itself, so it
// has to run between the begin and end calls of an insertion or a reset.
void VisitorTableModel::appendRow(VisitorTableModelRowData* rowData)
{
    // The counter is not set back by a reload, so a later arrival always has a larger number than
    // the rows before it.
    rowData->m_sequence = m_nextSequence++;
    m_rowDataByVisitorId.insert(rowData->m_visitorId, rowData);
    m_data.append(rowData);
    noteSearchMatches(rowData);
}

void VisitorTableModel::updateVisitors(const QList<Visitor>& visitors)
{
    using namespace visitor_table_model_cpp;
    if (visitors.isEmpty())
        return;
    // These starting values mean that no row was found: last stays below first and no signal is
    // sent.
    int first = rowCount();
    int last = -1;
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.visitorId());
        if (row == -1)
            continue;
        // Filled in place: the record keeps its address and arrival place.
        VisitorTableModelRowData* rowData = m_data.at(row);
        const std::unique_ptr<VisitorTableModelRowData> fresh(createRowData(visitor));
        // The new record has no arrival number of its own, so the old one is copied over before
        // the assignment below replaces the whole record.
        fresh->m_sequence = rowData->m_sequence;
        *rowData = std::move(*fresh);
        // The keys lie outside the record, so assigning the record does not renew them.
        m_data.updateKeys(row);
        noteSearchMatches(rowData);
        first = qMin(first, row);
        last = qMax(last, row);
    }
    // One signal spans all changed rows. With rows 3 and 40 changed it covers 3 to 40, so the view
    // may also ask for rows in between that stayed the same.
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, kLastColumn), {Qt::DisplayRole, Qt::DecorationRole});
}

void VisitorTableModel::addVisitors(const QList<Visitor>& visitors)
{
    if (visitors.isEmpty())
        return;
    const int first = rowCount();
    // The range is announced before the rows exist, so exactly one row must follow for each
    // visitor in the list.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(visitors.size()) - 1);
    for (const Visitor& visitor : visitors)
        appendRow(createRowData(visitor));
    endInsertRows();
}

// Turns the rows of visitors who left a frozen list grey instead of removing them. Only the chat
// cell is made anew; the other cells keep their last content.
void VisitorTableModel::markVisitorsDeparted(const QList<Visitor>& visitors)
{
    using namespace visitor_table_model_cpp;
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.visitorId());
        if (row == -1)
            continue;
        VisitorTableModelRowData* rowData = m_data.at(row);
        // Stored before anything is signalled: once the pool has dropped the visitor,
        // visitorByVisitorId() answers from this copy.
        m_departedVisitors.insert(visitor.visitorId(), visitor);
        if (!rowData->m_isOnSite)
            continue;
        const VisitorTableModelRowDataDataProvider provider(&m_departedVisitors[visitor.visitorId()], model(),
                                                            &m_config, DpiInfo(m_parentWidget));
        rowData->m_isOnSite = false;
        rowData->m_chatStatus = model()->visitorChatStatus(visitor.visitorId());
        rowData->m_texts[VisitorTableColumn::ChatStatusColumn] = provider.chatStatusColumnText();
        // The text was changed directly in the record, so its key in the list has to follow.
        m_data.updateKey(row, VisitorTableColumn::ChatStatusColumn);
        rowData->m_icons[VisitorTableColumn::ChatStatusColumn] = provider.chatStatusColumnIcon();
        // The whole row is signalled, not just the chat cell, because the grey background covers
        // all columns.
        emit dataChanged(index(row, 0), index(row, kLastColumn),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole});
    }
}

void VisitorTableModel::updateVisitorsChatStatus(const QList<qint64>& visitorIds)
{
    using namespace visitor_table_model_cpp;
    for (qint64 visitorId : visitorIds) {
        const int row = rowByVisitorId(visitorId);
        if (row == -1) {
            qCritical() << "Visitor no found in model by visitorId:" << visitorId;
            continue;
        }
        VisitorTableModelRowData* rowData = m_data.at(row);
        const VisitorChatStatus status = model()->visitorChatStatus(visitorId);
        // An unchanged status needs no work, except for MyChat: that row's background also depends
        // on which room is current, which may have changed while the status did not.
        if (status == rowData->m_chatStatus && status != VisitorChatStatus::MyChat)
            continue;
        const VisitorTableModelRowDataDataProvider provider(visitorByVisitorId(visitorId), model(), &m_config,
                                                            DpiInfo(m_parentWidget));
        rowData->m_texts[VisitorTableColumn::ChatStatusColumn] = provider.text(VisitorTableColumn::ChatStatusColumn);
        m_data.updateKey(row, VisitorTableColumn::ChatStatusColumn);
        rowData->m_icons[VisitorTableColumn::ChatStatusColumn] = provider.icon(VisitorTableColumn::ChatStatusColumn);
        rowData->m_chatStatus = status;
        emit dataChanged(index(row, 0), index(row, kLastColumn),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole});
    }
}

void VisitorTableModel::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const VisitorTableConfig old = m_config;
    // Replaced before updateColumn() runs, since the providers it creates read their settings from
    // m_config.
    m_config = VisitorTableConfig::getFrom(event.newConfigSections());
    // Without rows there is nothing to redo; rows made later use the new settings anyway.
    if (m_data.isEmpty())
        return;
    // One list of changed roles for each column. A role can get in twice, as for the chat column
    // when two of its settings change at once; updateColumn() only asks whether it is contained.
    QList<int> roles[VisitorTableColumn::ColumnsCount];
    const VisitorTableConfig& now = m_config;
    if (old.showCountryName() != now.showCountryName() || old.showRegion() != now.showRegion()
        || old.showCity() != now.showCity() || old.showZipCode() != now.showZipCode())
        roles[VisitorTableColumn::LocationColumn].append(Qt::DisplayRole);
    if (old.showCountryFlag() != now.showCountryFlag())
        roles[VisitorTableColumn::LocationColumn].append(Qt::DecorationRole);
    if (old.showOnlyVisitorsInChat() != now.showOnlyVisitorsInChat())
        roles[VisitorTableColumn::ChatStatusColumn].append({Qt::DisplayRole, Qt::DecorationRole});
    if (old.showChatStatusText() != now.showChatStatusText())
        roles[VisitorTableColumn::ChatStatusColumn].append(Qt::DisplayRole);
    if (old.showChatStatusIcon() != now.showChatStatusIcon())
        roles[VisitorTableColumn::ChatStatusColumn].append(Qt::DecorationRole);
    if (old.currentPageUrlShowMode() != now.currentPageUrlShowMode())
        roles[VisitorTableColumn::CurrentPageColumn].append(Qt::DisplayRole);
    if (old.extractSearchPhrase() != now.extractSearchPhrase())
        roles[VisitorTableColumn::ReferrerColumn].append(Qt::DisplayRole);
    if (old.showReferrerIcon() != now.showReferrerIcon())
        roles[VisitorTableColumn::ReferrerColumn].append(Qt::DecorationRole);
    if (old.showBrowserName() != now.showBrowserName())
        roles[VisitorTableColumn::BrowserColumn].append(Qt::DisplayRole);
    if (old.showBrowserIcon() != now.showBrowserIcon())
        roles[VisitorTableColumn::BrowserColumn].append(Qt::DecorationRole);
    if (old.showOsName() != now.showOsName())
        roles[VisitorTableColumn::OsColumn].append(Qt::DisplayRole);
    if (old.showOsIcon() != now.showOsIcon())
        roles[VisitorTableColumn::OsColumn].append(Qt::DecorationRole);
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        // Columns whose settings did not change are neither rebuilt nor signalled.
        if (roles[column].isEmpty())
            continue;
        updateColumn(column, roles[column]);
        emit dataChanged(index(0, column), index(rowCount() - 1, column), roles[column]);
    }
}

// Rebuilds one column's texts, icons or both in all rows. It sends no signal; onProfileUpdated()
// does that afterwards for the whole column.
void VisitorTableModel::updateColumn(VisitorTableColumn column, const QList<int>& roles)
{
    const bool texts = roles.contains(Qt::DisplayRole);
    const bool icons = roles.contains(Qt::DecorationRole);
    if (!texts && !icons)
        return;
    m_data.forEachBlock([&](std::span<const VisitorTableRowList::Entry> entries,
                            std::span<VisitorTableRowList::CellKeys> keys) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            VisitorTableModelRowData* rowData = entries[i].row;
            const VisitorTableModelRowDataDataProvider provider(visitorByVisitorId(rowData->m_visitorId), model(),
                                                                &m_config, DpiInfo(m_parentWidget));
            if (texts) {
                rowData->m_texts[column] = provider.text(column);
                // The block hands out the keys beside the records, so the key is written in place
                // without a lookup by row.
                keys[i][column] = TextSearchKey::of(rowData->m_texts[column]);
            }
            if (icons)
                rowData->m_icons[column] = provider.icon(column);
        }
    });
}

// Called once a second. It works from the stored offsets alone and needs no visitor lookup, so
// renewing a long list stays cheap.
void VisitorTableModel::refreshLocalTimes()
{
    using namespace visitor_table_model_cpp;
    if (m_data.isEmpty())
        return;
    // Read once, so that all rows are computed from the same moment.
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const VisitorTableModelRowData* first = m_data.at(0);
    // While the first row's text still holds, the tick ends here without touching the other rows.
    if (VisitorTableModelRowDataDataProvider::localTimeText(now, first->m_localTimeOffsetSecs)
        == first->m_texts[VisitorTableColumn::LocalTimeColumn])
        return;
    constexpr int column = VisitorTableColumn::LocalTimeColumn;
    // The far step asks for the offset and the string object, the near step for the characters
    // that object points to, and the last one writes the new text and its key.
    forEachRowFetchingAhead(
        m_data,
        [](const VisitorTableModelRowData* ahead) {
            __builtin_prefetch(&ahead->m_localTimeOffsetSecs);
            __builtin_prefetch(&ahead->m_texts[column]);
        },
        [](const VisitorTableModelRowData* ahead) { __builtin_prefetch(ahead->m_texts[column].constData()); },
        [&now](VisitorTableModelRowData* rowData, VisitorTableRowList::CellKeys& keys) {
            rowData->m_texts[column] =
                VisitorTableModelRowDataDataProvider::localTimeText(now, rowData->m_localTimeOffsetSecs);
            keys[column] = TextSearchKey::of(rowData->m_texts[column]);
        });
    // A single signal covers the column from the first to the last row. The index is valid because
    // an empty list has returned above.
    emit dataChanged(index(0, VisitorTableColumn::LocalTimeColumn),
                     index(rowCount() - 1, VisitorTableColumn::LocalTimeColumn), {Qt::DisplayRole});
}

} // namespace visitor_list_view_impl
