#pragma once

#include "visitor_details_view/VisitorDetailsView.h"

class MButton;
class ModelEvent;
class QStackedLayout;
class RoomDetailsView;
class VisitorNavigationsView;

namespace visitor_details_view_impl {

class VisitorGeneralInfoPane;

// Three tab buttons over three pages: the general information page, the
// navigation table and the room details of the visitor's chat. Room Details
// can be chosen only while the visitor has a room, and shows that room.
class VisitorDetailsViewImpl : public VisitorDetailsView
{
    Q_OBJECT

public:
    VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent);

    void showGeneralInfo() override;
    void showNavigations() override;
    void setVisitor(qint64 visitorId) override;
    void showRoomDetails();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    qint64 visitorId() const { return m_visitorId; }
    MButton* generalInfoButton() const { return m_generalInfoButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }
    MButton* roomDetailsButton() const { return m_roomDetailsButton; }
    QWidget* currentPage() const;
    VisitorGeneralInfoPane* generalInfoPane() const { return m_generalInfoPane; }
    VisitorNavigationsView* navigationsView() const { return m_navigationsView; }
    RoomDetailsView* roomDetailsView() const { return m_roomDetailsView; }

private slots:
    void onTabButtonClicked();
    void onModelEvent(const ModelEvent& modelEvent);

private:
    void updateRoomDetailsButton();

    ViewContext* m_viewContext;
    MButton* m_generalInfoButton;
    MButton* m_navigationsButton;
    MButton* m_roomDetailsButton;
    QStackedLayout* m_pageStack;
    qint64 m_visitorId = -1;
    VisitorGeneralInfoPane* m_generalInfoPane;
    VisitorNavigationsView* m_navigationsView;
    RoomDetailsView* m_roomDetailsView;
};

} // namespace visitor_details_view_impl
