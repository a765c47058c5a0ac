#include "view_commons/StyledTableView.h"

#include "view_commons/StyledItemDelegate.h"

#include "MPalette.h"

#include <QHeaderView>

StyledTableView::StyledTableView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new StyledItemDelegate(this));
    connect(MPalette::fromObject(this), &MPalette::changed, this, &StyledTableView::updatePalette);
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
