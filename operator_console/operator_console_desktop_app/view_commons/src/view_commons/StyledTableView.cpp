/*
 * Gives table views the governing palette and, on request, the common behaviour of a list. The
 * constructor installs the shared delegate, subscribes to palette changes and applies the current
 * palette once; later changes arrive through updatePalette(). A subclass calls setUpAsList() when
 * it wants the list behaviour.
 */
#include "view_commons/StyledTableView.h"

#include "view_commons/StyledItemDelegate.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MScrollBar.h"

#include <QHeaderView>
#include <QScrollBar>

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    // The view does not take ownership of a delegate set on it, so the delegate gets the view as
    // its parent.
    setItemDelegate(new StyledItemDelegate(this));
    connect(MPalette::fromObject(this), &MPalette::changed, this, &StyledTableView::updatePalette);
    // The signal tells of later changes only, so the present palette is applied here. During
    // construction this runs the version of this class, even if a subclass overrides it; a later
    // signal reaches the override.
    updatePalette();
}

StyledTableView::~StyledTableView() = default;

void StyledTableView::updatePalette()
{
    const QPalette& palette = MPalette::fromObject(this)->qPalette();
    setPalette(palette);
    horizontalHeader()->setPalette(palette);
    verticalHeader()->setPalette(palette);
}

void StyledTableView::setUpAsList(ListSetUp parts)
{
    // The new bars replace the view's own and come first, because the single steps below are set
    // on whichever bars are installed.
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (parts.scrollStepOf20) {
        verticalScrollBar()->setSingleStep(20);
        horizontalScrollBar()->setSingleStep(20);
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (parts.headerSections) {
        horizontalHeader()->setSectionsMovable(true);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setMinimumSectionSize(20);
    }
    verticalHeader()->hide();
    // Turning sorting on also sorts a model that is already set, by the header's current sort
    // column and order.
    setSortingEnabled(true);
}
