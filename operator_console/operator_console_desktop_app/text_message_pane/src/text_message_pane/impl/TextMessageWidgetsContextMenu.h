#pragma once

#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>

class QSettings;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidgets;

// The transcript's right-click menu, filled for the cursor position when it
// is made: for the message under the cursor its text, selection, canned
// response and the own-message edit and delete; the image and link there;
// and the chat-wide copies. Each entry keeps what it needs by value, so it
// acts on what was there when the menu opened. The menu pops up over the
// window and goes when the message list goes (its room closed).
class TextMessageWidgetsContextMenu : public MMenu
{
public:
    TextMessageWidgetsContextMenu(qint64 roomId, ViewContext* viewContext, TextMessageWidgets* textMessageWidgets);

    // Every message's header line and text, blocks separated by an empty line.
    static QString chatText(TextMessageWidgets* textMessageWidgets);

    // Saving an image: the folder the dialog starts in (the remembered one,
    // the Downloads folder when that is gone), the file name it proposes,
    // and the save itself, which puts the file in place whole (a failed
    // save leaves a file of that name as it was), remembers the folder only
    // on success and on failure logs and shows an error box over errorParent
    // (only logs when there is none).
    static QString saveImageFolder(const QSettings& settings);
    static QString proposedImageFileName(const QDateTime& localTime);
    static bool saveImageToFile(const QImage& image, const QString& filePath, QWidget* errorParent);
    // The whole "Save image as...": the file dialog (modal, without parent),
    // then the save; errorParent is the window, which may go meanwhile.
    static void saveImage(const QImage& image, const QPointer<QWidget>& errorParent);

private:
    QPointer<TextMessageWidgets> m_textMessageWidgets;
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace text_message_pane_impl
