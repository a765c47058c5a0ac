/*
 * Shows an OK box that follows the owner's palette and blocks until it closes; only text that may
 * be rich gets the link style in front.
 */
#include "PaletteMessageBox.h"

#include "MPaletteFollower.h"

#include "MPalette.h"

void PaletteMessageBox::exec(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                             QWidget* parent)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    new MPaletteFollower(&box, MPalette::fromObject(owner));
    box.setText(Qt::mightBeRichText(text) ? MPalette::fromObject(&box)->linkStyle() + text : text);
    box.exec();
}
