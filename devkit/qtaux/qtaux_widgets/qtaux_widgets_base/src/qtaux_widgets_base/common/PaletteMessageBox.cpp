/*
 * Makes the box, ties its palette to the owner's, and only then sets the text and runs it.
 */
#include "qtaux_widgets_base/common/PaletteMessageBox.h"

#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_widgets_base/common/ModalDialog.h"

#include "qtaux_gui/MPalette.h"

#include <QTextDocument>

void PaletteMessageBox::exec(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                             QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, parent);
    new MPaletteFollower(box, MPalette::fromObject(owner));
    // The text waits until here because the link style is read from the box's own palette, which
    // the follower has to set up first.
    box->setText(Qt::mightBeRichText(text) ? MPalette::fromObject(box)->linkStyle() + text : text);
    ModalDialog(box, nullptr).exec();
}
