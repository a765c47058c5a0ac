#pragma once

#include "visitor_views/VisitorDetailsView.h"

#include <QMainWindow>

class ViewContext;

// Stands in for the visitor details window until the visitor details are
// built: an empty window titled "Visitor Details" that remembers the visitor
// and tab it was asked to show. It deletes itself when closed and shows
// itself when made.
class VisitorDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent);

    void setVisitor(qint64 visitorId);
    void showGeneralInfo();
    void showNavigations();

    qint64 visitorId() const { return m_visitorId; }
    VisitorDetailsView::TypeVisitorDetailsTab currentTab() const { return m_currentTab; }

private:
    qint64 m_visitorId = 0;
    VisitorDetailsView::TypeVisitorDetailsTab m_currentTab = VisitorDetailsView::GeneralInfoTab;
};
