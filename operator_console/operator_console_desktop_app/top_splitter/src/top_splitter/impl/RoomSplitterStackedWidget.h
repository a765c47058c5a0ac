#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class InputPane;
class TurnCoalescer;
class QStackedLayout;
class TextMessagePane;
class ViewContext;

namespace central_splitter_impl {

class RoomSplitter;

// One room splitter per room of the model, the current room's in front. A
// room's splitter is cheap until it is first shown (see RoomSplitter), so a
// burst of rooms costs little per room.
class RoomSplitterStackedWidget : public QWidget
{
public:
    RoomSplitterStackedWidget(ViewContext* viewContext, QWidget* parent);

    void insertInputPlainText(const QString& text);
    void focusCurrentInputPane();

    RoomSplitter* roomSplitterByRoomId(qint64 roomId) const;
    RoomSplitter* currentRoomSplitter() const;
    int roomSplitterCount() const;

private:
    void initRooms();
    void addRoomSplitter(qint64 roomId);
    void removeRoomSplitter(qint64 roomId);
    void onCurrentRoomChanged(qint64 newRoomId, qint64 oldRoomId);
    void holdUpdatesForThisTurn();
    // The current splitter when it is the current room's, after logging why not.
    RoomSplitter* checkedCurrentRoomSplitter() const;

    ViewContext* m_viewContext;
    QStackedLayout* m_layout;
    QHash<qint64, RoomSplitter*> m_splittersByRoomId;
    TurnCoalescer* m_updatesRelease;
};

// The transcript of one room over its input pane; the input pane keeps 192
// pixels until dragged, remembered for all rooms of the profile. The two
// panes are made when the splitter is first shown: until then the room has
// no widgets to build, lay out or keep up to date.
class RoomSplitter : public SplitterWidget
{
public:
    RoomSplitter(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~RoomSplitter() override;

    qint64 roomId() const { return m_roomId; }
    // Null until the splitter was first shown.
    InputPane* inputPane() const;
    TextMessagePane* textMessagePane() const;
    bool hasPanes() const { return m_hasPanes; }
    void createPanes();
    // The next first showing makes the panes in the turn after it, and only
    // if the splitter is still shown then: a room shown in passing, while a
    // burst of rooms goes, costs nothing.
    void deferPanesOnShow() { m_deferPanes = true; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_hasPanes = false;
    bool m_deferPanes = false;
    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TextMessagePane> m_textMessagePane;
    QPointer<InputPane> m_inputPane;
};

} // namespace central_splitter_impl
