/*
 * Decides whether a request to lay the tab list out again can be dropped. setGeometry() records
 * what the tabs were placed by, and a tab's own layout marks its tab as changed. The list's
 * invalidate() then compares against that record and passes the request on to QVBoxLayout if
 * something differs. A real invalidation drops the record, so later requests go straight through
 * until the next setGeometry() on a visible list.
 */
#include "room_tab_pane/impl/RoomTabListLayout.h"

#include <QWidget>

namespace room_tab_pane_impl {

RoomTabListLayout::RoomTabListLayout(QWidget* parent)
    : QVBoxLayout(parent)
{
}

void RoomTabListLayout::markChanged(QWidget* tab)
{
    const QWidget* list = tab->parentWidget();
    auto* layout = list != nullptr ? dynamic_cast<RoomTabListLayout*>(list->layout()) : nullptr;
    if (layout != nullptr && !layout->m_changedTabs.contains(tab))
        layout->m_changedTabs.append(tab);
}

RoomTabListLayout::Placement RoomTabListLayout::placementOf(int index, int width) const
{
    QLayoutItem* item = itemAt(index);
    Placement placement;
    placement.item = item;
    placement.stretch = stretch(index);
    // A hidden tab is an empty item and keeps the default hints here, so changes inside it do not
    // count as a difference.
    placement.isEmpty = item->isEmpty();
    if (!placement.isEmpty) {
        ++m_measuredTabCount;
        placement.preferredHeight = item->sizeHint().height();
        placement.minimumSize = item->minimumSize();
        placement.maximumSize = item->maximumSize();
        placement.expanding = item->expandingDirections();
        placement.alignment = item->alignment();
        if (item->hasHeightForWidth())
            placement.heightForWidth = item->heightForWidth(width);
    }
    return placement;
}

RoomTabListLayout::Frame RoomTabListLayout::frame() const
{
    Frame result{contentsMargins(), spacing(), alignment(), direction(), {}};
    const int width = contentsRect().width();
    result.placements.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.placements.append(placementOf(i, width));
    return result;
}

bool RoomTabListLayout::isPlacedAsBefore() const
{
    // With 40 visible tabs and one marked, the loop below measures that one; with none marked the
    // cause is unknown, and frame() measures all 40.
    if (m_changedTabs.isEmpty())
        return frame() == m_placed;
    if (contentsMargins() != m_placed.margins || spacing() != m_placed.spacing || alignment() != m_placed.alignment
        || direction() != m_placed.direction || count() != m_placed.placements.size())
        return false;
    const int width = contentsRect().width();
    for (int i = 0; i < count(); ++i) {
        const Placement& placed = m_placed.placements.at(i);
        QLayoutItem* item = itemAt(i);
        if (item != placed.item || stretch(i) != placed.stretch || item->isEmpty() != placed.isEmpty)
            return false;
        // A tab that told of no change asks what it asked before.
        if (m_changedTabs.contains(item->widget()) && placementOf(i, width) != placed)
            return false;
    }
    return true;
}

void RoomTabListLayout::invalidate()
{
    // A hidden list measures nothing: it is laid out when it shows.
    const QWidget* list = parentWidget();
    const bool isKept = m_isPlaced && list != nullptr && list->isVisible() && isPlacedAsBefore();
    m_changedTabs.clear();
    if (isKept)
        return;
    m_isPlaced = false;
    m_placed = {};
    QVBoxLayout::invalidate();
}

void RoomTabListLayout::setGeometry(const QRect& rect)
{
    QVBoxLayout::setGeometry(rect);
    // Placing the tabs can run RoomTabLayout::setGeometry(), which marks them; the marks are
    // dropped here because the record taken below already includes their hints.
    m_changedTabs.clear();
    const QWidget* list = parentWidget();
    if (list == nullptr || !list->isVisible())
        return;
    m_placed = frame();
    m_isPlaced = true;
}

RoomTabLayout::RoomTabLayout(QWidget* tab)
    : QVBoxLayout(tab)
{
}

void RoomTabLayout::invalidate()
{
    // The mark goes in before the base call, so it is there by the time the list is asked to lay
    // out again.
    if (QWidget* tab = parentWidget())
        RoomTabListLayout::markChanged(tab);
    QVBoxLayout::invalidate();
}

void RoomTabLayout::setGeometry(const QRect& rect)
{
    if (QWidget* tab = parentWidget())
        RoomTabListLayout::markChanged(tab);
    QVBoxLayout::setGeometry(rect);
}

} // namespace room_tab_pane_impl
