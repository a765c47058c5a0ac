/*
 * Splits its state into items and settings, which callers change, and mutable measurements, which
 * the const size queries fill on demand. The measurements stay in use until invalidate() is
 * called, so new code that changes an item or a distance has to end there.
 */
#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QSize>

#include <utility>

// Places its items left to right and wraps them into further rows when the
// width runs out; supports height-for-width. Margins and spacings are in dip.
class HorizontalFlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit HorizontalFlowLayout(QWidget* parent = nullptr);
    ~HorizontalFlowLayout() override;

    void addWidget(QWidget* widget, Qt::Alignment alignment = Qt::Alignment());
    void addLayout(QLayout* layout);

    // Negative distances are stored as zero, and setting an unchanged value causes no new layout.
    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    int horizontalSpacing() const { return m_horizontalSpacing; }
    int verticalSpacing() const { return m_verticalSpacing; }
    void setMargins(int left, int top, int right, int bottom);
    void setMargins(const QMargins& margins);
    QMargins margins() const { return m_margins; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QRect geometry() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    void invalidate() override;

private:
    void ensureCache() const;
    DpiInfo dpiInfo() const;
    QMargins scaledMargins() const;
    int scaledHorizontalSpacing() const;
    int scaledVerticalSpacing() const;

    // Owned by the layout until takeAt() hands an item to its caller.
    QList<QLayoutItem*> m_items;
    QMargins m_margins;
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 0;

    mutable bool m_dirty = true;
    mutable QSize m_sizeHint;
    // The widest hint by the sum of all heights, with spacings and margins in scaled pixels.
    mutable QSize m_singleColumnSize;
    // Runs parallel to m_items, with (0, 0) for empty ones; usable only after ensureCache().
    mutable QList<QSize> m_itemHints;
    // Pairs of width and height, oldest first.
    mutable QList<std::pair<int, int>> m_heightForWidthMemory;
};
