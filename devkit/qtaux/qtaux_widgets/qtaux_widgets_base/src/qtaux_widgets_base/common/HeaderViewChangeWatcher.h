#pragma once

#include <QObject>

class QHeaderView;

// Turns a table header's moves, resizes and sort changes into one changed()
// signal, emitted from the event loop after each change.
class HeaderViewChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit HeaderViewChangeWatcher(QHeaderView* headerView);

signals:
    void changed();
};
