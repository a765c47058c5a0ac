#include "top_splitter/impl/RoomSplitterStackedWidget.h"

#include "top_splitter/impl/SplitterPrefs.h"

#include "input_pane/InputPane.h"
#include "text_message_pane/TextMessagePane.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QStackedLayout>

namespace central_splitter_impl {

RoomSplitterStackedWidget::RoomSplitterStackedWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    connect(m_viewContext, &ViewContext::currentRoomChanged, this, &RoomSplitterStackedWidget::onCurrentRoomChanged);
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
    if (roomIds.isEmpty())
        return;
    for (qint64 roomId : roomIds)
        addRoomSplitter(roomId);
    if (const Room* room = m_viewContext->currentRoom()) {
        if (RoomSplitter* splitter = roomSplitterByRoomId(room->roomId()))
            m_layout->setCurrentWidget(splitter);
        else
            qCritical().noquote() << "RoomSplitter not found for current room";
    } else {
        qCritical().noquote() << "Current room wasn't set yet";
    }
}

void RoomSplitterStackedWidget::addRoomSplitter(qint64 roomId)
{
    m_layout->addWidget(new RoomSplitter(roomId, m_viewContext, this));
}

void RoomSplitterStackedWidget::removeRoomSplitter(qint64 roomId)
{
    if (RoomSplitter* splitter = roomSplitterByRoomId(roomId)) {
        m_layout->removeWidget(splitter);
        splitter->deleteLater();
    }
}

RoomSplitter* RoomSplitterStackedWidget::roomSplitterByRoomId(qint64 roomId) const
{
    for (int i = 0; i < m_layout->count(); ++i) {
        auto* splitter = static_cast<RoomSplitter*>(m_layout->widget(i));
        if (splitter != nullptr && splitter->roomId() == roomId)
            return splitter;
    }
    return nullptr;
}

RoomSplitter* RoomSplitterStackedWidget::currentRoomSplitter() const
{
    return static_cast<RoomSplitter*>(m_layout->currentWidget());
}

int RoomSplitterStackedWidget::roomSplitterCount() const
{
    return m_layout->count();
}

void RoomSplitterStackedWidget::onCurrentRoomChanged(qint64 newRoomId, qint64)
{
    if (RoomSplitter* splitter = roomSplitterByRoomId(newRoomId))
        m_layout->setCurrentWidget(splitter);
    else
        qCritical().noquote() << "Failed to switch room: RoomSplitter was not found";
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
    if (room->roomId() != splitter->roomId()) {
        qCritical().noquote() << "Current room id from model != room id of current RoomSplitter";
        return nullptr;
    }
    return splitter;
}

void RoomSplitterStackedWidget::insertInputPlainText(const QString& text)
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter()) {
        if (splitter->inputPane())
            splitter->inputPane()->insertText(text);
    }
}

void RoomSplitterStackedWidget::focusCurrentInputPane()
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter()) {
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
    setBoundaryPositionFromStart(false);
    m_textMessagePane = TextMessagePane::create(m_roomId, m_viewContext, this);
    setFirstWidget(m_textMessagePane);
    m_inputPane = InputPane::create(m_roomId, m_viewContext, this);
    setSecondWidget(m_inputPane);
    setBoundaryPosition(SplitterPrefs::load(m_viewContext, SplitterPrefs::kRoomSplitter, 192));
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
    delete m_inputPane;
    delete m_textMessagePane;
}

} // namespace central_splitter_impl
