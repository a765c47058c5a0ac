#pragma once

#include <QListView>

class Model;

// Stands in for the visitor's navigation history list until the visitor views are built: an empty list.
class VisitorNavigationsView : public QListView
{
    Q_OBJECT

public:
    static VisitorNavigationsView* createListView(Model* model, QWidget* parent);

    void setVisitor(qint64 visitorId);
    qint64 visitorId() const { return m_visitorId; }

private:
    explicit VisitorNavigationsView(QWidget* parent);

    qint64 m_visitorId = 0;
};
