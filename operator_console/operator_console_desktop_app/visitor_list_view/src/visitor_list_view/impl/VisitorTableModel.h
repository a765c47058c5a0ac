#pragma once

#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableModelRowData.h"
#include "visitor_list_view/impl/VisitorTableRowList.h"

#include "config/VisitorTableConfig.h"
#include "model_core/model_entities/Visitor.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>

class Model;
class ModelEvent;
class ProfileUpdatedEvent;
class QTimer;
class ViewContext;
class VisitorPoolUpdatedModelEvent;

namespace visitor_list_view_impl {

// The model behind the visitor table: one row per visitor on the site, in
// arrival order, with cached texts and icons per cell. It follows the visitor
// pool, the chat relations, the current room and the profile's list
// settings; it can be frozen, marks the cells that contain a search text and
// underlines the hovered link cell.
class VisitorTableModel : public QAbstractTableModel
{
public:
    enum Role
    {
        LinkRole = Qt::UserRole + 1,
        VisitorRole = Qt::UserRole + 2,
        LastVisitedPagesRole = Qt::UserRole + 3
    };

    VisitorTableModel(ViewContext* viewContext, QWidget* parent);
    ~VisitorTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    static bool isLinkColumn(int column);
    static QString columnTitle(int column);

    // Null for a row outside the rows.
    const Visitor* visitorAt(int row) const;
    // Never null: the shared null visitor (and a log line) when not found.
    const Visitor* visitorByVisitorId(qint64 visitorId) const;
    const Visitor* visitorOfRow(int row) const;
    int rowByVisitorId(qint64 visitorId) const;
    // The row of a record of this model, -1 when it holds no such record.
    int rowOf(const VisitorTableModelRowData* rowData) const;
    const VisitorTableModelRowData* rowData(int row) const { return m_data.at(row); }
    // The records of all rows, in their order.
    const VisitorTableRowList& rows() const { return m_data; }

    Model* model() const;
    const VisitorTableConfig* config() const { return &m_config; }
    QTimer* localTimeTimer() const { return m_timer; }

    void setFrozen(bool frozen);
    bool isFrozen() const { return m_isFrozen; }
    // The rows wait for a reload: the one queued at construction, or one put
    // off while the visitor pool loads, which runs when the loading ends.
    bool isReloadPending() const { return m_isReloadPending; }

    void setSearchText(const QString& text);
    const QString& searchText() const { return m_searchText; }
    void setSearchCaseSensitivity(Qt::CaseSensitivity cs);
    Qt::CaseSensitivity searchCaseSensitivity() const { return m_searchCaseSensitivity; }
    void setHoveredIndex(const QModelIndex& index);
    QModelIndex hoveredIndex() const;
    QFont cellFont(bool underline, bool bold) const;

    // The local-time tick.
    void refreshLocalTimes();

private:
    void reload();
    VisitorTableModelRowData* createRowData(const Visitor& visitor) const;
    void onModelEvent(const ModelEvent& event);
    void onVisitorPoolUpdatedModelEvent(const VisitorPoolUpdatedModelEvent& event);
    void markVisitorsDeparted(const QList<Visitor>& visitors);
    void removeVisitors(const QList<Visitor>& visitors);
    void removeRowNumbers(QList<int> rows);
    void appendRow(VisitorTableModelRowData* rowData);
    // Keeps m_visitorsWithSearchMatches up to date for a row just filled or marked.
    void noteSearchMatches(const VisitorTableModelRowData* rowData);
    // Unmarks the marked cells, visiting only the rows that have some.
    void clearSearchMatches();
    void updateVisitors(const QList<Visitor>& visitors);
    void addVisitors(const QList<Visitor>& visitors);
    void updateVisitorsChatStatus(const QList<qint64>& visitorIds);
    void updateColumn(VisitorTableColumn column, const QList<int>& roles);
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    bool matches(const QString& text) const;
    QVariant toolTip(int row, int column) const;
    QVariant font(int row, int column) const;
    QVariant background(int row, int column) const;
    QVariant foreground(int row, int column) const;
    QVariant link(int row, int column) const;
    void appendVisitorOfRoom(qint64 roomId, QList<qint64>* visitorIds) const;

    ViewContext* m_viewContext;
    QWidget* m_parentWidget;
    VisitorTableConfig m_config;
    QTimer* m_timer;
    // In arrival order, so by rising m_sequence. A record keeps its address
    // while its row exists: the sorting proxy knows rows by it.
    VisitorTableRowList m_data;
    QHash<qint64, VisitorTableModelRowData*> m_rowDataByVisitorId;
    quint64 m_nextSequence = 0;
    QMap<qint64, Visitor> m_departedVisitors;
    QString m_searchText;
    // Every visitor whose row has a marked cell (and perhaps some whose row
    // has none any more, or is gone): ending a search visits only these.
    QSet<qint64> m_visitorsWithSearchMatches;
    Qt::CaseSensitivity m_searchCaseSensitivity = Qt::CaseSensitive;
    QPoint m_hoveredCell{-1, -1};
    bool m_isFrozen = false;
    bool m_isReloadPending = true;
};

} // namespace visitor_list_view_impl
