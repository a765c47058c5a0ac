#pragma once

#include <QWidget>

class Model;
class Profile;

// The pages one visitor has opened during the visit, kept current from the
// model's events: as a sortable table (the visitor details window) or as a
// compact rich-text list (the side bar).
class VisitorNavigationsView : public QWidget
{
    Q_OBJECT

public:
    static VisitorNavigationsView* createTableView(Profile* profile, Model* model, QWidget* parent);
    static VisitorNavigationsView* createListView(Model* model, QWidget* parent);

    // 0 shows no visitor.
    virtual void setVisitor(qint64 visitorId) = 0;

protected:
    explicit VisitorNavigationsView(QWidget* parent);
};
