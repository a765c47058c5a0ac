/*
 * Breaks its items into rows and tells how tall they get at a given width. Changes to items,
 * margins or spacings go through invalidate(), and the next measuring call lets ensureCache()
 * gather one bounded hint per item and the sizes of a single row and a single column.
 * setGeometry() and heightForWidth() each walk these hints with their own copy of the rule that
 * ends a row, so a change to one must be made in the other, or the height reported will not match
 * the rows placed.
 */
#include "qtaux_widgets_base/layout/HorizontalFlowLayout.h"

#include "qtaux_gui/DpiInfo.h"

#include <QWidget>

#include <algorithm>

HorizontalFlowLayout::HorizontalFlowLayout(QWidget* parent)
    : QLayout(parent)
{
    // The base class's margins and spacing are zeroed because this layout measures with its own
    // unscaled members.
    QLayout::setContentsMargins(0, 0, 0, 0);
    QLayout::setSpacing(0);
}

HorizontalFlowLayout::~HorizontalFlowLayout()
{
    // The layout owns its items, but deleting a widget's item leaves the widget itself alive.
    qDeleteAll(m_items);
}

void HorizontalFlowLayout::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    const int before = m_items.size();
    QLayout::addWidget(widget);
    // QLayout::addWidget() wraps the widget in an item and passes it to addItem(). The alignment
    // is set only if the list really grew, as last() would otherwise be an older item or fail on
    // an empty list.
    if (m_items.size() > before)
        m_items.last()->setAlignment(alignment);
}

void HorizontalFlowLayout::addLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

void HorizontalFlowLayout::setHorizontalSpacing(int spacing)
{
    spacing = std::max(0, spacing);
    if (spacing == m_horizontalSpacing)
        return;
    m_horizontalSpacing = spacing;
    invalidate();
}

void HorizontalFlowLayout::setVerticalSpacing(int spacing)
{
    spacing = std::max(0, spacing);
    if (spacing == m_verticalSpacing)
        return;
    m_verticalSpacing = spacing;
    invalidate();
}

void HorizontalFlowLayout::setMargins(int left, int top, int right, int bottom)
{
    setMargins(QMargins(left, top, right, bottom));
}

void HorizontalFlowLayout::setMargins(const QMargins& margins)
{
    const QMargins bounded(std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
                           std::max(0, margins.bottom()));
    if (bounded == m_margins)
        return;
    m_margins = bounded;
    invalidate();
}

void HorizontalFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* HorizontalFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// The caller becomes the owner of the item. Null for an index out of range ends the usual loop
// that takes item 0 until none is left.
QLayoutItem* HorizontalFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int HorizontalFlowLayout::count() const
{
    return m_items.size();
}

DpiInfo HorizontalFlowLayout::dpiInfo() const
{
    // A layout not yet on a widget measures at 96 DPI.
    return parentWidget() ? DpiInfo(parentWidget()) : DpiInfo();
}

QMargins HorizontalFlowLayout::scaledMargins() const
{
    return dpiInfo().scaled(m_margins);
}

int HorizontalFlowLayout::scaledHorizontalSpacing() const
{
    return dpiInfo().scaledX(m_horizontalSpacing);
}

int HorizontalFlowLayout::scaledVerticalSpacing() const
{
    return dpiInfo().scaledY(m_verticalSpacing);
}

void HorizontalFlowLayout::ensureCache() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    const QMargins m = scaledMargins();
    const QSize marginsSize(m.left() + m.right(), m.top() + m.bottom());
    m_itemHints.clear();
    if (m_items.isEmpty()) {
        m_sizeHint = marginsSize;
        m_singleColumnSize = marginsSize;
        return;
    }
    int widest = 0;
    int tallest = 0;
    int widthSum = 0;
    int heightSum = 0;
    int counted = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) {
            // Items that take no room, such as hidden widgets, still get an entry, so that
            // m_itemHints keeps the same indexes as m_items. They are not counted and so add no
            // spacing.
            m_itemHints.append(QSize(0, 0));
            continue;
        }
        QSize hint = item->sizeHint();
        if (item->hasHeightForWidth())
            hint.setHeight(item->heightForWidth(hint.width()));
        // The minimum is applied last and so wins if it is larger than the maximum.
        hint = hint.boundedTo(item->maximumSize()).expandedTo(item->minimumSize());
        m_itemHints.append(hint);
        widest = std::max(widest, hint.width());
        tallest = std::max(tallest, hint.height());
        widthSum += hint.width();
        heightSum += hint.height();
        ++counted;
    }
    // Items of 50 x 20 and 70 x 30 with spacings of 10 and 5 pixels and no margins give a row of
    // 130 x 30 and a column of 70 x 55.
    if (counted > 1) {
        widthSum += (counted - 1) * scaledHorizontalSpacing();
        heightSum += (counted - 1) * scaledVerticalSpacing();
    }
    m_sizeHint = QSize(widthSum, tallest) + marginsSize;
    m_singleColumnSize = QSize(widest, heightSum) + marginsSize;
}

QSize HorizontalFlowLayout::sizeHint() const
{
    ensureCache();
    return m_sizeHint;
}

QSize HorizontalFlowLayout::minimumSize() const
{
    // Places no lower limit on the width, so the widget can become narrower than a row or even an
    // item.
    return QSize(0, 0);
}

QRect HorizontalFlowLayout::geometry() const
{
    return QLayout::geometry();
}

bool HorizontalFlowLayout::hasHeightForWidth() const
{
    return true;
}

void HorizontalFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    ensureCache();
    if (m_items.isEmpty())
        return;
    const QMargins m = scaledMargins();
    const int sh = scaledHorizontalSpacing();
    const int sv = scaledVerticalSpacing();
    const int x0 = rect.left() + m.left();
    // The position just past the usable area, so an item that ends exactly there still fits.
    const int right = x0 + std::max(0, rect.width() - m.left() - m.right());
    int y = rect.top() + m.top();
    int index = 0;
    // The first item with any size is placed however narrow the row is, so each pass uses up at
    // least one item and the loop ends.
    while (index < m_items.size()) {
        int x = x0;
        int rowHeight = 0;
        bool placedAny = false;
        QList<std::pair<QLayoutItem*, QRect>> row;
        for (; index < m_items.size(); ++index) {
            QLayoutItem* item = m_items.at(index);
            if (item->isEmpty()) {
                row.append({item, QRect(x, y, 0, 0)});
                continue;
            }
            QSize size = m_itemHints.at(index);
            if (!placedAny) {
                // Only the first item of a row is fitted to the width left: with a hint of 200,
                // room for 120 and a minimum of 50 it becomes 120 wide, and its height is asked
                // for again if it depends on the width. Later items keep their hint or move to the
                // next row.
                const int w = std::max(item->minimumSize().width(),
                                       std::min(size.width(), std::min(item->maximumSize().width(), right - x)));
                if (w != size.width() && item->hasHeightForWidth()) {
                    size.setHeight(std::max(item->minimumSize().height(),
                                            std::min(item->heightForWidth(w), item->maximumSize().height())));
                }
                size.setWidth(w);
            } else if (x + size.width() > right) {
                break;
            }
            row.append({item, QRect(QPoint(x, y), size)});
            placedAny = true;
            x += size.width() + sh;
            rowHeight = std::max(rowHeight, size.height());
        }
        // A second pass is needed because the row height is known only once the row is full. In a
        // row 30 tall, an item 20 tall moves down by 10 for bottom and by 5 for centre alignment;
        // without a vertical alignment it is stretched to 30.
        for (auto& [item, r] : row) {
            if (!r.isEmpty()) {
                const Qt::Alignment alignment = item->alignment();
                if (alignment & Qt::AlignBottom)
                    r.moveTop(y + rowHeight - r.height());
                else if (alignment & Qt::AlignVCenter)
                    r.moveTop(y + (rowHeight - r.height()) / 2);
                else if (!(alignment & Qt::AlignVertical_Mask))
                    r.setHeight(rowHeight);
            }
            item->setGeometry(r);
        }
        y += rowHeight + sv;
    }
}

int HorizontalFlowLayout::heightForWidth(int width) const
{
    ensureCache();
    // From this width on all items stand in one row, so the cached height answers without a walk.
    if (width >= m_sizeHint.width())
        return m_sizeHint.height();
    if (width <= m_singleColumnSize.width())
        return m_singleColumnSize.height();
    for (const auto& [w, h] : m_heightForWidthMemory) {
        if (w == width)
            return h;
    }
    // With the items 50 x 20 and 70 x 30 and a spacing of 10, a width of 100 is too small for 130,
    // so there are two rows: 20 + 30 and one vertical spacing of 5 make 55.
    const QMargins m = scaledMargins();
    const int sh = scaledHorizontalSpacing();
    const int sv = scaledVerticalSpacing();
    const int available = width - m.left() - m.right();
    int result = m.top() + m.bottom();
    int rows = 0;
    int rowWidth = 0;
    int rowHeight = 0;
    bool rowOpen = false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->isEmpty())
            continue;
        const QSize hint = m_itemHints.at(i);
        if (rowOpen && rowWidth + sh + hint.width() <= available) {
            rowWidth += sh + hint.width();
            rowHeight = std::max(rowHeight, hint.height());
            continue;
        }
        if (rowOpen) {
            result += rowHeight;
            ++rows;
        }
        rowOpen = true;
        rowWidth = hint.width();
        rowHeight = hint.height();
    }
    if (rowOpen) {
        result += rowHeight;
        ++rows;
    }
    if (rows > 1)
        result += (rows - 1) * sv;
    // The last three widths are remembered, as layouts tend to ask for the same few again.
    m_heightForWidthMemory.append({width, result});
    if (m_heightForWidthMemory.size() > 3)
        m_heightForWidthMemory.removeFirst();
    return result;
}

int HorizontalFlowLayout::minimumHeightForWidth(int width) const
{
    return heightForWidth(width);
}

void HorizontalFlowLayout::invalidate()
{
    // The remembered heights rest on the item hints, so both are dropped together.
    m_dirty = true;
    m_itemHints.clear();
    m_heightForWidthMemory.clear();
    QLayout::invalidate();
}
