/*
 * Carries out the commands of the room details text, whether a button or a menu sends them. The
 * constructor makes the actions and joins them to one slot, which tells them apart by their
 * sender. Copying and saving take the plain text the view holds at that moment, so they follow its
 * latest refresh. Saving runs from a suggested name through the file dialog to the write, and a
 * failed write ends in a warning box.
 */
#include "room_details_view/impl/Actions.h"

#include "room_details_view/impl/RoomDetailsFile.h"
#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/common/ModalDialog.h"
#include "qtaux_widgets_base/common/PaletteMessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace room_details_dialog {

// The text view is the parent, so this object and its actions go when the view is deleted.
Actions::Actions(ViewContext* viewContext, QTextEdit* textView, ShownRoom shownRoom)
    : QObject(textView)
    , m_viewContext(viewContext)
    , m_textView(textView)
    , m_shownRoom(std::move(shownRoom))
    , m_copyRoomDetailsAction(new QAction(RoomDetailsPhrases::copyRoomDetailsToClipboard(), this))
    , m_saveRoomDetailsAction(new QAction(RoomDetailsPhrases::saveRoomDetailsAs(), this))
    , m_selectAllAction(new QAction(RoomDetailsPhrases::selectAll(), this))
    , m_copySelectedTextAction(new QAction(RoomDetailsPhrases::copySelectedTextToClipboard(), this))
{
    for (QAction* action : {m_copyRoomDetailsAction, m_saveRoomDetailsAction, m_selectAllAction, m_copySelectedTextAction})
        connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
}

void Actions::onActionTriggered()
{
    // sender() is set only while a signal runs this slot, so a plain direct call would match no
    // action and do nothing.
    QObject* action = sender();
    if (action == m_copyRoomDetailsAction) {
        QGuiApplication::clipboard()->setText(m_textView->toPlainText());
    } else if (action == m_saveRoomDetailsAction) {
        saveRoomDetails();
    } else if (action == m_selectAllAction) {
        m_textView->selectAll();
    } else if (action == m_copySelectedTextAction) {
        // Taken as a document fragment, the selection has line feeds between its paragraphs;
        // QTextCursor::selectedText() would give U+2029 there.
        const QString selected = m_textView->textCursor().selection().toPlainText();
        // With nothing selected, the clipboard keeps what it had.
        if (!selected.isEmpty())
            QGuiApplication::clipboard()->setText(selected);
    }
}

void Actions::saveRoomDetails()
{
    const QString suggested =
        RoomDetailsFile::suggestedName(m_viewContext->model(), m_shownRoom(), QDate::currentDate());
    // The window holding the view may go while the dialog is open (its
    // profile closed, a language restart), taking this along.
    const QString path = ModalDialog::getSaveFileName(this, m_textView, RoomDetailsPhrases::saveFile(),
                                                      QDir::homePath() + QLatin1Char('/') + suggested,
                                                      RoomDetailsPhrases::textFilesFilter());
    // This return must come before any use of a member, as this object may be gone by now.
    if (path.isEmpty())
        return;
    saveRoomDetailsTo(path);
}

bool Actions::saveRoomDetailsTo(const QString& path)
{
    if (RoomDetailsFile::save(path, m_textView->toPlainText()))
        return true;
    PaletteMessageBox::exec(QMessageBox::Warning, QStringLiteral("Quorvane"), RoomDetailsPhrases::fileCannotBeSaved(),
                            m_textView);
    return false;
}

} // namespace room_details_dialog
