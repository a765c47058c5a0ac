#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include <QImage>
#include <QMargins>
#include <QPainterPath>
#include <QTextCursor>
#include <QWidget>

class CurrentTextMessageEdit;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageContentWidget;
class TextMessageEditedTimeWidget;
class TextMessageUserNicknameWidget;
class TextMessageViewState;

// One message of a room's transcript: the nickname line above a bubble that
// holds the content and, for an edited message, the edited mark. The
// bubble is coloured by author, anchored to the leading or trailing side and
// outlined while the operator edits this very message. Points and
// rectangles of the content queries are in this widget's coordinates.
//
// A widget may be bound to another message of the room later (a list that
// recycles its widgets does so): what must survive the change, the selected
// range and the picture bytes, lives in the view state that comes with the
// record.
class TextMessageWidget : public QWidget
{
public:
    // Without a state the widget keeps one of its own.
    TextMessageWidget(qint64 roomId, ViewContext* viewContext, const TextMessageWidgetData& data, QWidget* parent,
                      TextMessageViewState* viewState = nullptr);
    ~TextMessageWidget() override;

    void bind(const TextMessageWidgetData& data, TextMessageViewState* viewState);

    const TextMessageWidgetData& data() const { return m_data; }
    void setNickNameVisible(bool visible);
    // Lays the content out for the width and returns the height the widget
    // then needs; a list that places its widgets itself measures with it.
    int fitToWidth(int width);

    QString messageText() const;
    bool hasSelection() const;
    QString selectedText() const;
    void selectInRect(const QRect& rect);
    void selectAt(const QPoint& point, QTextCursor::SelectionType type);
    void clearSelection();
    QString anchorAt(const QPoint& point) const;
    QImage imageAt(const QPoint& point) const;
    bool bubbleContains(const QPoint& point) const;

    TextMessageUserNicknameWidget* nickNameWidget() const;
    TextMessageContentWidget* contentWidget() const { return m_contentWidget; }
    TextMessageEditedTimeWidget* editedTimeWidget() const;

    bool isMyOperatorMessage() const;
    QMargins bubbleMargins() const;
    QRect bubbleRect() const;
    // The bubble's sharp corner is at its top right.
    bool isRightAnchored() const;
    QColor fillColor() const;
    Qt::Alignment messageAlignment() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool useLeftAlignedChatLayout() const;
    bool isSystemMessage() const { return m_data.m_authorType == TextMessageWidgetData::SystemAuthor; }
    bool isEdited() const { return m_data.m_editedUtcMillis != 0; }
    void setUpChildren();
    void fitContent(int width);
    int layoutShape() const;
    void buildLayout();
    QColor bubbleColor() const;
    QPainterPath bubblePath(const QRect& rect) const;
    bool isBeingEdited() const;
    void onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current, const CurrentTextMessageEdit& previous);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    TextMessageUserNicknameWidget* m_nickNameWidget = nullptr;
    TextMessageContentWidget* m_contentWidget = nullptr;
    TextMessageEditedTimeWidget* m_editedTimeWidget = nullptr;
    bool m_nickNameVisible = true;
    // The hidden nickname line still shows an earlier message.
    bool m_nickNameStale = false;
    int m_layoutShape = -1;
};

} // namespace text_message_pane_impl
