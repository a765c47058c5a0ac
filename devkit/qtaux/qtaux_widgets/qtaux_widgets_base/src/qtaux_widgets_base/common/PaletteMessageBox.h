#pragma once

#include <QMessageBox>

// A standard message box with an OK button, run modally in the colours of
// the window it belongs to and following that window's light or dark; a
// rich text's links take the palette's link colour. A box without a parent
// stays without one. The parent may go while the box is open: the box goes
// with it.
class PaletteMessageBox
{
public:
    static void exec(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                     QWidget* parent = nullptr);
};
