#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class InputPane;
class QStackedLayout;
class TextMessagePane;
class ViewContext;

namespace central_splitter_impl {

class RoomSplitter;

// One room splitter per room of the model, the current room's in front.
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
    // The current splitter when it is the current room's, after logging why not.
    RoomSplitter* checkedCurrentRoomSplitter() const;

    ViewContext* m_viewContext;
    QStackedLayout* m_layout;
};

// The transcript of one room over its input pane; the input pane keeps 192
// pixels until dragged, remembered for all rooms of the profile.
class RoomSplitter : public SplitterWidget
{
public:
    RoomSplitter(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~RoomSplitter() override;

    qint64 roomId() const { return m_roomId; }
    InputPane* inputPane() const;
    TextMessagePane* textMessagePane() const;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TextMessagePane> m_textMessagePane;
    QPointer<InputPane> m_inputPane;
};

} // namespace central_splitter_impl
