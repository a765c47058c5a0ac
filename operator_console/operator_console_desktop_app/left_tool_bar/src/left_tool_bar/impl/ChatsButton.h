#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QCache>
#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QPoint>
#include <QString>

class ShownWork;
class TypingIndicator;
class ViewContext;

namespace left_tool_bar_impl {

class ChatsButtonNewMessagesIndicator;
class ChatsButtonTypingAnimationWidget;

// The Chats view button, with an orange badge counting the new incoming
// messages of the operator's own chats and a small typing animation while
// somebody types in any room. While the button is not seen (its window
// closed to the tray or minimised) the badge, the dots and their places
// wait for its show.
class ChatsButton : public MButton
{
public:
    ChatsButton(ViewContext* viewContext, QWidget* parent);

    ChatsButtonNewMessagesIndicator* newMessagesIndicator() const { return m_newMessagesIndicator; }
    ChatsButtonTypingAnimationWidget* typingAnimationWidget() const { return m_typingAnimationWidget; }

    void updateChildPositions();
    // How often the places were measured from the button's DPI (for tests).
    int placeMeasurements() const { return m_placeMeasurements; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Where the badge's centre and the dots' left middle sit, measured from
    // the button's DPI when it is made, shown or moved to another screen.
    void measurePlaces();

    ViewContext* m_viewContext;
    bool m_arePositionsStale = false;
    QPoint m_badgeCentre;
    QPoint m_typingLeftMiddle;
    int m_placeMeasurements = 0;
    ChatsButtonNewMessagesIndicator* m_newMessagesIndicator;
    ChatsButtonTypingAnimationWidget* m_typingAnimationWidget;
};

// What a badge's picture depends on.
struct ChatsBadgeKey
{
    QRgb background;
    int height;
    int minimumWidth;
    double ratio;
    qint64 count;
    bool operator==(const ChatsBadgeKey&) const = default;
};

inline size_t qHash(const ChatsBadgeKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.background, key.height, key.minimumWidth, key.ratio, key.count);
}

// The badge: the sum of the new incoming messages over the talker rooms, as
// a tag; nothing while the sum is 0. The tags drawn are kept by colour, size
// and count, up to 1 MiB of them: at a busy site the sum rises with every
// message and falls by a whole chat when one ends, so the counts of the
// last few hundred messages come back again and again. The colour and size
// are measured again when the palette, the button's size or screen or the
// current view change; a new count only looks its tag up or draws it.
class ChatsButtonNewMessagesIndicator : public QWidget
{
public:
    ChatsButtonNewMessagesIndicator(ViewContext* viewContext, ChatsButton* parent);

    qint64 count() const { return m_count; }
    const QImage& image() const { return m_image; }

    qint64 countNewMessages() const;
    void refreshCount();
    void updateImage();
    // How often the tag's colour and size were measured (for tests).
    int lookMeasurements() const { return m_lookMeasurements; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The count's tag in the kept colour and size, measured first if need be.
    void showCount();

    ViewContext* m_viewContext;
    QImage m_image;
    // The colour and size of the tags (the key's count unused), while valid.
    ChatsBadgeKey m_look{};
    QColor m_background;
    bool m_isLookValid = false;
    int m_lookMeasurements = 0;
    // Counts while the button is seen, else once it is shown.
    ShownWork* m_countRefresh;
    qint64 m_count = 0;
    QCache<ChatsBadgeKey, QImage> m_badges{1024}; // cost in KiB
};

// Typing dots, shown while some room has typing nick names.
class ChatsButtonTypingAnimationWidget : public QWidget
{
public:
    ChatsButtonTypingAnimationWidget(ViewContext* viewContext, ChatsButton* parent);

    TypingIndicator* typingIndicator() const { return m_typingIndicator; }

    void refresh();

private:
    ViewContext* m_viewContext;
    ShownWork* m_refresh;
    TypingIndicator* m_typingIndicator = nullptr;
};

} // namespace left_tool_bar_impl
