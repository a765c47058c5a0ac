#pragma once

#include <QTableView>

// A table view in the program's look: it takes the palette that governs it,
// for itself and both headers, at once and after every change of that
// palette, and draws its cells with a StyledItemDelegate unless a subclass
// installs another delegate. Such a delegate derives from StyledItemDelegate
// or shows its tool tips through PlainToolTip, so that no cell's tip is
// taken for rich text.
class StyledTableView : public QTableView
{
    Q_OBJECT

public:
    explicit StyledTableView(QWidget* parent);
    ~StyledTableView() override;

    virtual void updatePalette();

protected:
    // What a list leaves out of the common set-up below.
    struct ListSetUp
    {
        // The scroll bars' single step of 20 pixels; without it the view
        // sets the step from the rows it shows.
        bool scrollStepOf20 = true;
        // Movable header sections that do not highlight and are at least 20
        // wide; without it the header keeps its own settings.
        bool headerSections = true;
    };

    // Sets the view up as the program's lists are: its own scroll bars,
    // scrolling by pixels, whole-row single selection, the header sections
    // of ListSetUp, no row header and sorting by header clicks.
    void setUpAsList() { setUpAsList(ListSetUp()); }
    void setUpAsList(ListSetUp parts);
};
