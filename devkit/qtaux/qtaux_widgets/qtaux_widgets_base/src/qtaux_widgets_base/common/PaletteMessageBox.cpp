#include "qtaux_widgets_base/common/PaletteMessageBox.h"

#include "qtaux_widgets_base/common/MPaletteFollower.h"

#include "qtaux_gui/MPalette.h"

#include <QPointer>
#include <QTextDocument>

void PaletteMessageBox::exec(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                             QWidget* parent)
{
    // On the heap: a parent that goes while the box is open (its window
    // closed from the tray) takes the box along.
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, parent);
    new MPaletteFollower(box, MPalette::fromObject(owner));
    box->setText(Qt::mightBeRichText(text) ? MPalette::fromObject(box)->linkStyle() + text : text);
    box->exec();
    delete box.data();
}
