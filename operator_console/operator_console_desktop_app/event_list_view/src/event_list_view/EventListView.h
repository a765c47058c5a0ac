#pragma once

#include <QWidget>

class Model;
class Profile;

// The info pane's Events page: the login's display events (missed and
// accepted calls and other notices) as a read-only table of time and text,
// newest first by default, sortable by either column, with its column
// layout and sort order kept per profile.
class EventListView : public QWidget
{
    Q_OBJECT

public:
    static EventListView* create(Profile* profile, Model* model, QWidget* parent);
    ~EventListView() override;

protected:
    explicit EventListView(QWidget* parent);
};
