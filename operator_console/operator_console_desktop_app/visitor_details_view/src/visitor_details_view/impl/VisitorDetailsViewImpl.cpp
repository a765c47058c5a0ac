/*
 * Builds the three tab buttons and the stacked pages, and keeps the two in step. A click, or a
 * call of one of the show methods, checks a button and raises its page. setVisitor stores the
 * visitor id, passes it to the first two pages and then looks up the visitor's room for the third.
 * Model events repeat that lookup with the stored id, so the Room Details tab follows the chat as
 * it comes and goes.
 */
#include "visitor_details_view/impl/VisitorDetailsViewImpl.h"

#include "visitor_details_view/impl/VisitorDetailsPhrases.h"
#include "visitor_details_view/impl/VisitorGeneralInfoPane.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/ModelEvent.h"
#include "room_details_view/RoomDetailsView.h"
#include "view_context/ViewContext.h"
#include "visitor_navigations_view/VisitorNavigationsView.h"

#include <QBoxLayout>
#include <QStackedLayout>

namespace visitor_details_view_impl {

VisitorDetailsViewImpl::VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorDetailsView(parent)
    , m_viewContext(viewContext)
    , m_generalInfoButton(new MButton(VisitorDetailsPhrases::generalInfo(), this))
    , m_navigationsButton(new MButton(VisitorDetailsPhrases::navigations(), this))
    , m_roomDetailsButton(new MButton(VisitorDetailsPhrases::roomDetails(), this))
    , m_pageStack(new QStackedLayout())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(VisitorDetailsPhrases::visitorDetails());

    // Passing this installs the layout on the widget, so the button row and the page stack added
    // later are owned through it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const DpiInfo dpi(this);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(dpi.scaledX(4));
    buttons->setContentsMargins(0, dpi.scaledY(4), 0, dpi.scaledY(4));
    // The buttons share this widget as parent, which is what makes auto-exclusive buttons one
    // group: checking one unchecks the others, and a click on the checked one leaves it checked.
    for (MButton* button : {m_generalInfoButton, m_navigationsButton, m_roomDetailsButton}) {
        button->setButtonStyle(MButtonStyleLight::instance());
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // The clicked signal is not emitted by setChecked, so the show methods can check a button
        // without entering the slot again.
        connect(button, &QAbstractButton::clicked, this, &VisitorDetailsViewImpl::onTabButtonClicked);
        buttons->addWidget(button, 0);
    }
    m_generalInfoButton->setChecked(true);
    buttons->addStretch();
    layout->addLayout(buttons);

    Model* model = m_viewContext->model();
    m_generalInfoPane = new VisitorGeneralInfoPane(model, this);
    m_navigationsView = VisitorNavigationsView::createTableView(m_viewContext->profile(), model, this);
    m_roomDetailsView = RoomDetailsView::create(m_viewContext, 0, this);
    m_pageStack->setContentsMargins(0, 0, 0, 0);
    m_pageStack->addWidget(m_generalInfoPane);
    m_pageStack->addWidget(m_navigationsView);
    m_pageStack->addWidget(m_roomDetailsView);
    m_pageStack->setCurrentWidget(m_generalInfoPane);
    layout->addLayout(m_pageStack);

    // Connected last, because the slot uses the room details page and the button, which must exist
    // by then.
    connect(model, &Model::modelEvent, this, &VisitorDetailsViewImpl::onModelEvent);
}

void VisitorDetailsViewImpl::showGeneralInfo()
{
    // Both steps are needed when the call comes from code: the group moves the check mark, but
    // nothing ties the buttons to the page stack.
    m_generalInfoButton->setChecked(true);
    m_pageStack->setCurrentWidget(m_generalInfoPane);
}

void VisitorDetailsViewImpl::showNavigations()
{
    m_navigationsButton->setChecked(true);
    m_pageStack->setCurrentWidget(m_navigationsView);
}

void VisitorDetailsViewImpl::showRoomDetails()
{
    m_roomDetailsButton->setChecked(true);
    m_pageStack->setCurrentWidget(m_roomDetailsView);
}

void VisitorDetailsViewImpl::setVisitor(qint64 visitorId)
{
    // Stored before the button is updated, since that step looks the room up by this member.
    m_visitorId = visitorId;
    m_generalInfoPane->setVisitor(visitorId);
    m_navigationsView->setVisitor(visitorId);
    updateRoomDetailsButton();
}

QSize VisitorDetailsViewImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(600, 350));
}

QSize VisitorDetailsViewImpl::minimumSizeHint() const
{
    // The minimum equals the preferred size, so a layout does not squeeze the view below the
    // scaled 600 by 350.
    return sizeHint();
}

QWidget* VisitorDetailsViewImpl::currentPage() const
{
    return m_pageStack->currentWidget();
}

void VisitorDetailsViewImpl::onTabButtonClicked()
{
    // One slot serves the three buttons and tells them apart by the sender, so it works only when
    // invoked through their signals.
    const QObject* button = sender();
    if (button == m_generalInfoButton)
        showGeneralInfo();
    else if (button == m_navigationsButton)
        showNavigations();
    else if (button == m_roomDetailsButton)
        showRoomDetails();
}

void VisitorDetailsViewImpl::onModelEvent(const ModelEvent& modelEvent)
{
    switch (modelEvent.type().value()) {
    // These events can change whether the visitor has a room, or which one it is. The visitor is
    // not compared here; the lookup by the stored id settles whether anything changes for this
    // view.
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
    case ModelEventType::VisitorPoolUpdatedModelEvent:
    case ModelEventType::VisitorPoolClearedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomDeletedModelEvent:
        updateRoomDetailsButton();
        break;
    default:
        break;
    }
}

void VisitorDetailsViewImpl::updateRoomDetailsButton()
{
    // Before the first setVisitor call the id is -1, the member's initial value.
    const Room* room = m_viewContext->model()->visitorToRoomRelations()->roomByVisitorId(m_visitorId);
    if (room) {
        // The tab shows the chat of this visitor, not the window's current room.
        m_roomDetailsView->setRoom(room->roomId());
        m_roomDetailsButton->setEnabled(true);
        return;
    }
    // A user who is on the Room Details tab when the chat goes away is moved to General Info
    // first; otherwise the disabled tab would stay selected with its page still showing. Users on
    // the other tabs stay where they are.
    if (m_roomDetailsButton->isChecked())
        showGeneralInfo();
    m_roomDetailsButton->setEnabled(false);
}

} // namespace visitor_details_view_impl
