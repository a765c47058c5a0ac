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
//
// A tab's size is its layout's (`RoomTabLayout`): nothing sets a tab's
// minimum, maximum or fixed size or its size policy. So a tab's hints can
// change only after its layout was invalidated or set again, or its font or
// style changed, and the tab tells the list so (`markChanged`). The check
// then reads the hints of the tabs that told alone; when none told, it
// reads every tab's.
class RoomTabListLayout : public QVBoxLayout
{
public:
    explicit RoomTabListLayout(QWidget* parent);

    // The hints of a tab of the list that holds it may have changed.
    static void markChanged(QWidget* tab);

    void invalidate() override;
    void setGeometry(const QRect& rect) override;

    // How many times the check read a tab's hints (for tests).
    int measuredTabCount() const { return m_measuredTabCount; }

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
    Placement placementOf(int index, int width) const;
    // Whether the tabs would be placed as the last layout placed them.
    bool isPlacedAsBefore() const;

    // What the last layout placed the tabs by, while no layout is due.
    Frame m_placed;
    bool m_isPlaced = false;
    // The tabs that told of a change since the last check.
    QList<const QWidget*> m_changedTabs;
    mutable int m_measuredTabCount = 0;
};

// A room tab's own box: it tells the tab list whenever it is invalidated or
// set again, the two ways a tab's hints come to change.
class RoomTabLayout : public QVBoxLayout
{
public:
    explicit RoomTabLayout(QWidget* tab);

    void invalidate() override;
    void setGeometry(const QRect& rect) override;
};

} // namespace room_tab_pane_impl
