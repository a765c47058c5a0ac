/*
 * Keeps one splitter per room in a hash and a stacked layout, adding and removing them as room
 * events arrive from the model. A change of the current room brings its splitter to the front, and
 * being shown is what normally makes a splitter build its panes. Requests to insert text or set
 * the focus first check that the front splitter belongs to the current room, then build its panes
 * if they are still absent.
 */
#include "top_splitter/impl/RoomSplitterStackedWidget.h"

#include "top_splitter/impl/SplitterPrefs.h"

#include "input_pane/InputPane.h"
#include "text_message_pane/TextMessagePane.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "view_context/ViewContext.h"

#include "qtaux_core/time/TurnCoalescer.h"

#include <QDebug>
#include <QShowEvent>
#include <QStackedLayout>

namespace central_splitter_impl {

RoomSplitterStackedWidget::RoomSplitterStackedWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_updatesRelease(new TurnCoalescer(this, [this] { setUpdatesEnabled(true); }))
{
    connect(m_viewContext, &ViewContext::currentRoomChanged, this, &RoomSplitterStackedWidget::onCurrentRoomChanged);
    // One signal carries all model events, so the type is checked before each downcast.
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::RoomDeletedModelEvent)
            removeRoomSplitter(static_cast<const RoomDeletedModelEvent&>(event).roomId());
        else if (event.type() == ModelEventType::RoomCreatedModelEvent)
            addRoomSplitter(static_cast<const RoomCreatedModelEvent&>(event).roomId());
    });
    m_layout = new QStackedLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setStackingMode(QStackedLayout::StackOne);
    initRooms();
}

void RoomSplitterStackedWidget::initRooms()
{
    const QList<qint64> roomIds = m_viewContext->model()->roomPool()->roomIds();
    // Without rooms no current room is expected, so this returns before the error messages below.
    if (roomIds.isEmpty())
        return;
    for (qint64 roomId : roomIds)
        addRoomSplitter(roomId);
    // The signal reports only later changes, so a room that is already current is brought to the
    // front here.
    if (const Room* room = m_viewContext->currentRoom()) {
        if (RoomSplitter* splitter = roomSplitterByRoomId(room->roomId()))
            m_layout->setCurrentWidget(splitter);
        else
            qCritical().noquote() << "RoomSplitter not found for current room";
    } else {
        qCritical().noquote() << "Current room wasn't set yet";
    }
}

// An id that already has a splitter is ignored, so a creation event for a room that initRooms()
// has added does no harm.
void RoomSplitterStackedWidget::addRoomSplitter(qint64 roomId)
{
    if (m_splittersByRoomId.contains(roomId))
        return;
    auto* splitter = new RoomSplitter(roomId, m_viewContext, this);
    m_splittersByRoomId.insert(roomId, splitter);
    // The first widget added to an empty QStackedLayout becomes its current one by itself; later
    // ones stay hidden.
    m_layout->addWidget(splitter);
}

void RoomSplitterStackedWidget::removeRoomSplitter(qint64 roomId)
{
    // The hash entry goes at once, so a repeated removal finds null and returns.
    RoomSplitter* splitter = m_splittersByRoomId.take(roomId);
    if (splitter == nullptr)
        return;
    // If this splitter was in front, the layout moves a neighbour forward by itself, which need
    // not be the current room's. checkedCurrentRoomSplitter() catches that case.
    m_layout->removeWidget(splitter);
    // Hidden at once: until its deferred deletion it takes no pointer or
    // keyboard events, and Qt sends it none while it goes.
    splitter->hide();
    // Deletion waits for the event loop, so callers further up the stack can finish first. The
    // destructor then stores the boundary position.
    splitter->deleteLater();
}

RoomSplitter* RoomSplitterStackedWidget::roomSplitterByRoomId(qint64 roomId) const
{
    return m_splittersByRoomId.value(roomId);
}

RoomSplitter* RoomSplitterStackedWidget::currentRoomSplitter() const
{
    // Only RoomSplitter objects are added to this layout, so the cast holds. An empty layout gives
    // null.
    return static_cast<RoomSplitter*>(m_layout->currentWidget());
}

int RoomSplitterStackedWidget::roomSplitterCount() const
{
    return m_layout->count();
}

// A missing splitter is logged unless the new id is -1 and the pool is empty, the normal state
// after the last room has gone. Id 7 without a splitter is logged, and so is -1 while rooms
// remain.
void RoomSplitterStackedWidget::onCurrentRoomChanged(qint64 newRoomId, qint64 oldRoomId)
{
    const RoomPool* pool = m_viewContext->model()->roomPool();
    if (RoomSplitter* splitter = roomSplitterByRoomId(newRoomId)) {
        // The current room went: its successor may go as fast.
        if (pool->roomByRoomId(oldRoomId) == nullptr)
            splitter->deferPanesOnShow();
        holdUpdatesForThisTurn();
        // Comes last because showing the splitter can run showEvent(), which reads the defer flag
        // set above.
        m_layout->setCurrentWidget(splitter);
    } else if (newRoomId != -1 || !pool->isEmpty()) {
        // Without rooms the workspace takes the stack away in the next turn.
        qCritical().noquote() << "Failed to switch room: RoomSplitter was not found";
    }
}

void RoomSplitterStackedWidget::holdUpdatesForThisTurn()
{
    // The stacked layout turns the stack's updates off and on around every
    // switch, and turning them on walks every room's splitter: the switches
    // of one turn share one walk.
    if (!updatesEnabled())
        return;
    // Later switches in the same turn return at the check above. The request leads to the
    // constructor's callback, which turns updates on again; without it the stack would stay
    // unpainted.
    setUpdatesEnabled(false);
    m_updatesRelease->request();
}

RoomSplitter* RoomSplitterStackedWidget::checkedCurrentRoomSplitter() const
{
    RoomSplitter* splitter = currentRoomSplitter();
    if (splitter == nullptr) {
        qWarning().noquote() << "RoomSplitter not created";
        return nullptr;
    }
    const Room* room = m_viewContext->currentRoom();
    if (room == nullptr) {
        qCritical().noquote() << "Cannot insert text ito input pane: current room is NULL";
        return nullptr;
    }
    // Keeps text and focus out of the wrong room: with room 5 in front while the model's current
    // room is 7, the request is dropped.
    if (room->roomId() != splitter->roomId()) {
        qCritical().noquote() << "Current room id from model != room id of current RoomSplitter";
        return nullptr;
    }
    return splitter;
}

void RoomSplitterStackedWidget::insertInputPlainText(const QString& text)
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter()) {
        // The splitter may be current without panes, when it has not been shown yet or its
        // deferred creation is still pending.
        splitter->createPanes();
        if (splitter->inputPane())
            splitter->inputPane()->insertText(text);
    }
}

void RoomSplitterStackedWidget::focusCurrentInputPane()
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter()) {
        splitter->createPanes();
        if (splitter->inputPane())
            splitter->inputPane()->setFocus(Qt::OtherFocusReason);
    }
}

RoomSplitter::RoomSplitter(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setOrientation(Qt::Vertical);
    setBoundaryPosition(192);
    setBoundaryExtentAfter(0);
    // The position now counts from the far end, so 192 is the height of the input pane, not of the
    // transcript.
    setBoundaryPositionFromStart(false);
    setBoundaryPosition(SplitterPrefs::load(m_viewContext, SplitterPrefs::kRoomSplitter, 192));
}

void RoomSplitter::createPanes()
{
    if (m_hasPanes)
        return;
    // Set before the panes are built, so a nested call during their construction cannot make a
    // second pair. For that time hasPanes() is true while the pane pointers may still be null.
    m_hasPanes = true;
    m_textMessagePane = TextMessagePane::create(m_roomId, m_viewContext, this);
    setFirstWidget(m_textMessagePane);
    m_inputPane = InputPane::create(m_roomId, m_viewContext, this);
    setSecondWidget(m_inputPane);
}

void RoomSplitter::showEvent(QShowEvent* event)
{
    SplitterWidget::showEvent(event);
    if (m_hasPanes)
        return;
    if (!m_deferPanes) {
        createPanes();
        return;
    }
    // The deferral holds for one showing only. If the splitter is hidden before the queued call
    // runs, the next showing builds the panes at once.
    m_deferPanes = false;
    // Runs from the event loop after the current turn. If room 2 succeeds a deleted room and is
    // itself replaced in that turn, isVisible() is false and nothing is built. With this object as
    // context, Qt drops the call if the splitter is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                createPanes();
        },
        Qt::QueuedConnection);
}

InputPane* RoomSplitter::inputPane() const
{
    return m_inputPane;
}

TextMessagePane* RoomSplitter::textMessagePane() const
{
    return m_textMessagePane;
}

RoomSplitter::~RoomSplitter()
{
    SplitterPrefs::save(m_viewContext, SplitterPrefs::kRoomSplitter, storedBoundaryPosition());
    // Both pointers are null for a room whose panes were never made, and deleting null does
    // nothing.
    delete m_inputPane;
    delete m_textMessagePane;
}

} // namespace central_splitter_impl
