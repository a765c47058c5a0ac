#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QVBoxLayout>

namespace room_tab_pane_impl {

// The vertical box of a tab list. A tab lays itself out again whenever its
// texts, badge or typing dots change, and Qt then asks the list to lay out
// every tab again and its scroll area to measure them all, although the
// tabs stay where they were. This box keeps its layout while the list is
// shown and nothing that places the tabs has changed: its own margins,
// spacing, alignment and direction, which tabs show, and each one's heights,
// its minimum and maximum size and how it grows. The width a tab would like
// is left out: every tab takes the list's width.
class RoomTabListLayout : public QVBoxLayout
{
public:
    explicit RoomTabListLayout(QWidget* parent);

    void invalidate() override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placement
    {
        const QLayoutItem* item = nullptr;
        int stretch = 0;
        bool isEmpty = true;
        int preferredHeight = 0;
        QSize minimumSize;
        QSize maximumSize;
        Qt::Orientations expanding;
        Qt::Alignment alignment;
        int heightForWidth = -1;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    struct Frame
    {
        QMargins margins;
        int spacing = 0;
        Qt::Alignment alignment;
        QBoxLayout::Direction direction = QBoxLayout::TopToBottom;
        QList<Placement> placements;

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    Frame frame() const;

    // What the last layout placed the tabs by, while no layout is due.
    Frame m_placed;
    bool m_isPlaced = false;
};

} // namespace room_tab_pane_impl
