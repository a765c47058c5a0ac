#include "room_tab_pane/impl/RoomTabListLayout.h"

#include <QWidget>

namespace room_tab_pane_impl {

RoomTabListLayout::RoomTabListLayout(QWidget* parent)
    : QVBoxLayout(parent)
{
}

RoomTabListLayout::Frame RoomTabListLayout::frame() const
{
    Frame result{contentsMargins(), spacing(), alignment(), direction(), {}};
    const int width = contentsRect().width();
    result.placements.reserve(count());
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        Placement placement;
        placement.item = item;
        placement.stretch = stretch(i);
        placement.isEmpty = item->isEmpty();
        if (!placement.isEmpty) {
            placement.preferredHeight = item->sizeHint().height();
            placement.minimumSize = item->minimumSize();
            placement.maximumSize = item->maximumSize();
            placement.expanding = item->expandingDirections();
            placement.alignment = item->alignment();
            if (item->hasHeightForWidth())
                placement.heightForWidth = item->heightForWidth(width);
        }
        result.placements.append(placement);
    }
    return result;
}

void RoomTabListLayout::invalidate()
{
    // A hidden list measures nothing: it is laid out when it shows.
    const QWidget* list = parentWidget();
    if (m_isPlaced && list != nullptr && list->isVisible() && frame() == m_placed)
        return;
    m_isPlaced = false;
    m_placed = {};
    QVBoxLayout::invalidate();
}

void RoomTabListLayout::setGeometry(const QRect& rect)
{
    QVBoxLayout::setGeometry(rect);
    const QWidget* list = parentWidget();
    if (list == nullptr || !list->isVisible())
        return;
    m_placed = frame();
    m_isPlaced = true;
}

} // namespace room_tab_pane_impl
