/*
 * Keeps a text browser in step with the room it shows. Changes of room, model or palette and each
 * showing of the widget end in updateHtmlView(), which has generateHtml() build the whole document
 * anew and compares it with m_html, the last one shown. generateHtml() also carries state from one
 * refresh to the next: the room last built, whether it had a visitor talker and the last known
 * location. The buttons and the context menu share the actions of one Actions object.
 */
#include "room_details_view/impl/RoomDetailsDialogImpl.h"

#include "room_details_view/impl/Actions.h"
#include "room_details_view/impl/RoomDetailsDialogContextMenu.h"
#include "room_details_view/impl/RoomDetailsHtmlGenerator.h"
#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "qtaux_widgets_base/widget_util/TextEditHtml.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>

namespace room_details_dialog {

RoomDetailsDialogImpl::RoomDetailsDialogImpl(ViewContext* viewContext, int option, QWidget* parent)
    : RoomDetailsView(parent)
    , m_viewContext(viewContext)
    , m_option(option)
    , m_textBrowser(new QTextBrowser(this))
    , m_saveAsButton(new MButton(RoomDetailsPhrases::saveAs(), this))
    , m_copyToClipboardButton(new MButton(RoomDetailsPhrases::copyToClipboard(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_textBrowser->setFrameShape(QFrame::NoFrame);
    // With links not opened by the browser, a click only emits anchorClicked; otherwise the
    // browser would try to load the target in place of the room details.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    m_textBrowser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_textBrowser));
    m_textBrowser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_textBrowser));
    layout->addWidget(m_textBrowser, 0);
    connect(m_textBrowser, &QWidget::customContextMenuRequested, this, &RoomDetailsDialogImpl::onShowContextMenu);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &RoomDetailsDialogImpl::onUrlClicked);

    // The room is passed as a function and not as a pointer, so the suggested file name comes from
    // the room shown at the time of saving.
    m_actions = new Actions(m_viewContext, m_textBrowser, [this] { return shownRoom(); });

    const DpiInfo dpi(this);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(dpi.scaledX(4));
    buttons->setContentsMargins(dpi.scaledX(4), dpi.scaledY(4), dpi.scaledX(4), dpi.scaledY(4));
    buttons->addWidget(m_saveAsButton, 0);
    buttons->addWidget(m_copyToClipboardButton, 0);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Each button relays its click as the action's own triggered signal, so the slot in Actions
    // sees the action, not the button, as the sender.
    connect(m_saveAsButton, &QAbstractButton::clicked, m_actions->saveRoomDetailsAction(), &QAction::triggered);
    connect(m_copyToClipboardButton, &QAbstractButton::clicked, m_actions->copyRoomDetailsAction(),
            &QAction::triggered);

    // Once a room is set, a change of the current room can't alter what shownRoom() gives, so it
    // needs no rebuild.
    connect(m_viewContext, &ViewContext::currentRoomChanged, this, [this] {
        if (m_followedRoomId == -1)
            updateHtmlView();
    });
    connect(m_viewContext->model(), &Model::modelEvent, this, &RoomDetailsDialogImpl::onModelEvent);
    // The colours are written into the HTML, so a new palette shows only after the document is
    // built again.
    connect(MPalette::fromObject(this), &MPalette::changed, this, &RoomDetailsDialogImpl::updateHtmlView);
}

void RoomDetailsDialogImpl::setRoom(qint64 roomId)
{
    if (roomId == m_followedRoomId)
        return;
    m_followedRoomId = roomId;
    updateHtmlView();
}

Room* RoomDetailsDialogImpl::shownRoom() const
{
    if (m_followedRoomId == -1)
        return m_viewContext->currentRoom();
    return m_viewContext->model()->roomPool()->roomByRoomId(m_followedRoomId);
}

void RoomDetailsDialogImpl::onModelEvent(const ModelEvent& modelEvent)
{
    switch (modelEvent.type().value()) {
    case ModelEventType::TalkersUpdatedModelEvent:
    case ModelEventType::OperatorPoolUpdatedModelEvent:
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
        updateHtmlView();
        break;
    // Visitor pool updates may be about visitors of other rooms, so they are filtered before the
    // document is built.
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        if (concernsShownVisitor(modelEvent))
            updateHtmlView();
        break;
    default:
        break;
    }
}

// False as well when no room is shown or the room has no visitor. The cast below relies on the
// caller having checked the event's type, as onModelEvent() does.
bool RoomDetailsDialogImpl::concernsShownVisitor(const ModelEvent& modelEvent) const
{
    const Room* room = shownRoom();
    qint64 visitorId = 0;
    if (!room || !m_viewContext->model()->visitorToRoomRelations()->visitorIdByRoomId(room->roomId(), &visitorId))
        return false;
    const auto& event = static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent);
    if (event.createdVisitorIds().contains(visitorId))
        return true;
    // The old state of an updated visitor is enough here, since only its id is compared.
    for (const QList<Visitor>* visitors : {&event.oldUpdatedVisitors(), &event.deletedVisitors()}) {
        for (const Visitor& visitor : *visitors) {
            if (visitor.visitorId() == visitorId)
                return true;
        }
    }
    return false;
}

void RoomDetailsDialogImpl::onShowContextMenu(const QPoint&)
{
    auto* menu = new RoomDetailsDialogContextMenu(m_actions, m_textBrowser);
    menu->popup();
}

void RoomDetailsDialogImpl::onUrlClicked(const QUrl& url)
{
    ExternalLinks::open(url);
}

void RoomDetailsDialogImpl::updateHtmlView()
{
    const QString html = generateHtml();
    if (html == m_html)
        return;
    m_html = html;
    // Read before the document is replaced and set again afterwards; if the new document is
    // shorter, the scroll bar limits the value to its new range.
    const int scrollValue = m_textBrowser->verticalScrollBar()->value();
    TextEditHtml::replace(m_textBrowser, m_html);
    m_textBrowser->verticalScrollBar()->setValue(scrollValue);
}

// The constructor builds no text, so a view that has seen no change yet gets its first document
// here.
void RoomDetailsDialogImpl::showEvent(QShowEvent* event)
{
    RoomDetailsView::showEvent(event);
    updateHtmlView();
}

QString RoomDetailsDialogImpl::generateHtml()
{
    const Room* room = shownRoom();
    if (!room)
        return RoomDetailsHtmlGenerator::documentStart() + RoomDetailsHtmlGenerator::documentEnd();
    // What was remembered belongs to the room built before. Without this reset, a new room without
    // a visitor talker would be taken for one whose visitor has just left, and would show the
    // other room's text.
    if (m_roomId == -1 || m_roomId != room->roomId()) {
        m_roomId = room->roomId();
        m_geoLocationInfo = GeoLocationInfo();
        m_hasVisitorTalker = false;
    }
    Model* model = m_viewContext->model();
    RoomDetailsHtmlGenerator generator(model, MPalette::fromObject(this));
    const bool hasVisitorTalker = generator.hasVisitorTalker(room);
    // Returns before m_hasVisitorTalker is updated, so it stays true and later refreshes of this
    // room come here too, until a visitor talker is back. The operators' rows stay as they were as
    // well.
    if (m_hasVisitorTalker && !hasVisitorTalker)
        return generator.generateHtmlOfLeftVisitor(m_html);
    m_hasVisitorTalker = hasVisitorTalker;
    qint64 visitorId = 0;
    // The location is overwritten only when the visitor is found, so the last known one still
    // serves a talker whose visitor has gone from the pool.
    if (model->visitorToRoomRelations()->visitorIdByRoomId(room->roomId(), &visitorId)) {
        if (const Visitor* visitor = model->visitorPool()->visitorByVisitorId(visitorId))
            m_geoLocationInfo = visitor->geoLocationInfo();
    }
    generator.setGeoLocationInfo(m_geoLocationInfo);
    return RoomDetailsHtmlGenerator::documentStart() + generator.generateTalkersHtml(room, false)
        + generator.generateTalkersHtml(room, true) + RoomDetailsHtmlGenerator::documentEnd();
}

} // namespace room_details_dialog
