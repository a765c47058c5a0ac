#pragma once

#include <QWidget>

class ViewContext;

namespace room_tab_pane_impl {

class AcceptCallButton;
class LastMessageTextLabel;
class LastMessageTimeLabel;
class LeaveRoomButton;
class NewMessagesIndicator;
class RoomNameLabel;
class TypingIndicatorWidget;

// One room in a tab list: name, time and text of the last message, badge,
// typing dots, leave button and accept-call button. Accent-filled while its
// room is current; a left press makes it current, a right click opens the
// room's context menu.
class RoomTab : public QWidget
{
    Q_OBJECT
public:
    RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }
    bool isFirstInLayout() const;
    // The colour paintEvent fills the tab with.
    QColor fillColor() const;

    // Null when the room was missing at construction.
    NewMessagesIndicator* newMessagesIndicator() const { return m_newMessagesIndicator; }
    RoomNameLabel* roomNameLabel() const { return m_roomNameLabel; }
    LastMessageTimeLabel* lastMessageTimeLabel() const { return m_lastMessageTimeLabel; }
    LeaveRoomButton* leaveRoomButton() const { return m_leaveRoomButton; }
    TypingIndicatorWidget* typingIndicatorWidget() const { return m_typingIndicatorWidget; }
    LastMessageTextLabel* lastMessageTextLabel() const { return m_lastMessageTextLabel; }
    AcceptCallButton* acceptCallButton() const { return m_acceptCallButton; }

public slots:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    NewMessagesIndicator* m_newMessagesIndicator = nullptr;
    RoomNameLabel* m_roomNameLabel = nullptr;
    LastMessageTimeLabel* m_lastMessageTimeLabel = nullptr;
    LeaveRoomButton* m_leaveRoomButton = nullptr;
    TypingIndicatorWidget* m_typingIndicatorWidget = nullptr;
    LastMessageTextLabel* m_lastMessageTextLabel = nullptr;
    AcceptCallButton* m_acceptCallButton = nullptr;
};

} // namespace room_tab_pane_impl
