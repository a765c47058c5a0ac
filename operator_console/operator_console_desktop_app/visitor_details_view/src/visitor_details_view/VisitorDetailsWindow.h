#pragma once

#include <QMainWindow>

class VisitorDetailsView;
class ViewContext;

// The top-level window of the visitor details: titled "Visitor Details",
// deleted when closed, its geometry kept per profile. Shows itself when made.
class VisitorDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent);

    void showGeneralInfo();
    void showNavigations();
    void setVisitor(qint64 visitorId);

    VisitorDetailsView* view() const { return m_view; }

private:
    VisitorDetailsView* m_view;
};
