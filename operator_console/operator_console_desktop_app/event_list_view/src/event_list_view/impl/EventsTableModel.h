#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QAbstractTableModel>

class DisplayEvent;
class Model;
class ModelEvent;

namespace event_list_view_impl {

// "hh:mm:ss, MMMM d, yyyy": how the time column writes a time.
const QString& dateTimeFormat();

// The display events as rows, oldest first: the local time with the
// severity's icon, and the text. A change of the list removes the rows that
// the cap dropped from the front and inserts the new ones at the end; the
// other rows, and what a view shows of them, stay.
class EventsTableModel : public QAbstractTableModel
{
public:
    // Of column 0: the event's time in whole seconds since the epoch, the
    // resolution its text shows; the time column sorts by it.
    static constexpr int CreatedSecondsRole = Qt::UserRole + 1;

    EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString dateTimeText(const DisplayEvent& displayEvent);

private:
    void onModelEvent(const ModelEvent& event);

    Model* m_model;
    DpiInfo m_dpiInfo;
    // The rows the views know of; the list itself has changed already when
    // its model event tells of the change.
    int m_rowCount = 0;
};

} // namespace event_list_view_impl
