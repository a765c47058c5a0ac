/*
 * Presents the display event list as table rows and follows its changes by row removals and
 * inserts. The list has already changed when its model event arrives, so the table keeps a row
 * count of its own and moves it step by step between the begin and end calls. Cell contents are
 * not cached: they are read from the live list at every request.
 */
#include "event_list_view/impl/EventsTableModel.h"

#include "event_list_view/impl/EventsTableIcons.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/model_events/ConsoleModelEvents.h"
#include "model_core/model_events/ModelEvent.h"
#include "view_commons/ViewCommonsPhrases.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>

namespace event_list_view_impl {

const QString& dateTimeFormat()
{
    static const QString format = QStringLiteral("hh:mm:ss, MMMM d, yyyy");
    return format;
}

EventsTableModel::EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent)
    : QAbstractTableModel(parent)
    , m_model(model)
    , m_dpiInfo(dpiInfo)
{
    m_rowCount = int(m_model->displayEventList()->displayEvents().size());
    connect(m_model, &Model::modelEvent, this, &EventsTableModel::onModelEvent);
}

void EventsTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::DisplayEventListUpdatedModelEvent)
        return;
    const auto& update = static_cast<const DisplayEventListUpdatedModelEvent&>(event);
    const int size = int(m_model->displayEventList()->displayEvents().size());
    const int removed = int(update.removedDisplayEventIds().size());
    const int added = int(update.addedDisplayEventIds().size());
    // The list only drops from its front and appends at its end; anything
    // else the views learn by a reset.
    if (removed > m_rowCount || m_rowCount - removed + added != size) {
        beginResetModel();
        m_rowCount = size;
        endResetModel();
        return;
    }
    // Removal comes before insertion, so the new rows are numbered after the drop. With 1024 rows,
    // one dropped and one added: row 0 goes, the count falls to 1023, and the new row is inserted
    // at 1023.
    if (removed > 0) {
        beginRemoveRows(QModelIndex(), 0, removed - 1);
        m_rowCount -= removed;
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows(QModelIndex(), m_rowCount, m_rowCount + added - 1);
        m_rowCount += added;
        endInsertRows();
    }
}

int EventsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; views and proxies rely on the zero
    // here.
    return parent.isValid() ? 0 : m_rowCount;
}

int EventsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EventsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? ViewCommonsPhrases::dateAndTime() : ViewCommonsPhrases::details();
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant EventsTableModel::data(const QModelIndex& index, int role) const
{
    const QList<DisplayEvent>& events = m_model->displayEventList()->displayEvents();
    // In the middle of an update the views' row count and the list's size can differ, so the row
    // is checked against both.
    if (index.row() < 0 || index.row() >= m_rowCount || index.row() >= events.size() || index.column() < 0 || index.column() > 1)
        return {};
    const DisplayEvent& event = events.at(index.row());
    if (event.isNull())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return index.column() == 0 ? dateTimeText(event) : event.text();
    // Integer division drops the milliseconds: 5300 and 5900 both give 5, so such events sort as
    // equal.
    case CreatedSecondsRole:
        return index.column() == 0 ? QVariant(event.createdUtcMillis() / 1000) : QVariant();
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        const EventsTableIcons& icons = EventsTableIcons::instance();
        const int severity = event.severity().value();
        // An event of another severity shows its time without an icon.
        if (severity != DisplayEventSeverity::Info && severity != DisplayEventSeverity::Warn)
            return {};
        const SvgIcon& icon = severity == DisplayEventSeverity::Info ? icons.infoIcon : icons.warnIcon;
        return icon.toImage(QSizeF(16, 16), m_dpiInfo, Qt::IgnoreAspectRatio);
    }
    default:
        return {};
    }
}

QString EventsTableModel::dateTimeText(const DisplayEvent& displayEvent)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(displayEvent.createdUtcMillis(), Qt::UTC).toLocalTime();
    // The C locale keeps the month names English whatever the display language.
    return QLocale::c().toString(time, dateTimeFormat());
}

} // namespace event_list_view_impl
