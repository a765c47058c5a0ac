#pragma once

#include <QTableView>

// A table view in the program's look: it takes the palette that governs it,
// for itself and both headers, at once and after every change of that
// palette, and draws its cells with a StyledItemDelegate unless a subclass
// installs another delegate.
class StyledTableView : public QTableView
{
    Q_OBJECT

public:
    explicit StyledTableView(QWidget* parent);
    ~StyledTableView() override;

    virtual void updatePalette();
};
