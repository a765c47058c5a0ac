/*
 * Builds a right-click menu from what lies under the cursor and carries out the entries that take
 * more than one step, above all saving an image. The constructor maps the cursor into the message
 * list, finds the record there, has a widget bound to it and asks that widget for text, image and
 * link; the answers decide which entries appear. Entries for one message work on captured copies,
 * while the chat-wide ones go back to the list through a guarded pointer when triggered. Saving
 * runs from the file dialog through PNG bytes in memory to the file, and the chosen folder is
 * stored last, for the next dialog to start in.
 */
#include "text_message_pane/impl/TextMessageWidgetsContextMenu.h"

#include "text_message_pane/impl/MyOperatorTextMessageActions.h"
#include "text_message_pane/impl/TextMessageContentWidgetMouseEngine.h"
#include "text_message_pane/impl/TextMessagePanePhrases.h"
#include "text_message_pane/impl/TextMessageWidget.h"
#include "text_message_pane/impl/TextMessageWidgets.h"

#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_core/misc/FileUtil.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/message_box/MMessageBox.h"
#include "model_core/Model.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_base/common/ModalDialog.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace text_message_pane_impl {

namespace text_message_widgets_context_menu_cpp {

    // Read by saveImageFolder and written by saveImageToFile; both must use the same key or the
    // folder is not found again.
    const QString& saveImageSettingsKey()
    {
        static const QString key = QStringLiteral("text_message_pane/save_image_absolute_path");
        return key;
    }

    // The mode is the ordinary copy-and-paste clipboard, so the separate mouse selection that X11
    // keeps is left alone.
    void setClipboardText(const QString& text)
    {
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    }

} // namespace text_message_widgets_context_menu_cpp

TextMessageWidgetsContextMenu::TextMessageWidgetsContextMenu(qint64 roomId, ViewContext* viewContext,
                                                             TextMessageWidgets* textMessageWidgets)
    : MMenu(textMessageWidgets)
    , m_textMessageWidgets(textMessageWidgets)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    using namespace text_message_widgets_context_menu_cpp;
    // Qt clears every QPointer to an object before it emits destroyed, so an entry triggered
    // between this signal and the deferred deletion finds m_textMessageWidgets null and does
    // nothing.
    connect(textMessageWidgets, &QObject::destroyed, this, &QObject::deleteLater);
    QClipboard* clipboard = QApplication::clipboard();
    // The cursor is read here and not passed in, so the menu has to be constructed while the
    // cursor is still at the clicked spot.
    const QPoint position = textMessageWidgets->mapFromGlobal(QCursor::pos());
    const int index = textMessageWidgets->recordIndexAt(position);
    // The record found may have no widget at the moment, hence materialize. An index of -1 leaves
    // the widget null, and the message entries are skipped.
    TextMessageWidget* widget = index >= 0 ? textMessageWidgets->materialize(index) : nullptr;
    const QPoint point = widget ? widget->mapFromParent(position) : QPoint();
    // A click in the row but beside the bubble counts as no message: only the chat-wide entries
    // remain.
    if (widget && !widget->bubbleContains(point))
        widget = nullptr;

    if (widget) {
        // Copied because the list may bind this widget to another message as it scrolls; a lambda
        // that kept the widget could then act on the wrong message.
        const TextMessageWidgetData data = widget->data();
        const QString messageText = widget->messageText();
        auto* copyText = new MAction(Glyphs::copyText(), TextMessagePanePhrases::copyMessageText(), this);
        connect(copyText, &QAction::triggered, clipboard, [messageText] { setClipboardText(messageText); });
        addAction(copyText);

        const QString selectedText = widget->selectedText();
        if (!selectedText.isEmpty()) {
            auto* copySelected = new MAction(Glyphs::copySelection(), TextMessagePanePhrases::copySelection(), this);
            connect(copySelected, &QAction::triggered, clipboard, [selectedText] { setClipboardText(selectedText); });
            addAction(copySelected);
        }

        // System messages and messages with file transfer links get no canned response entry.
        const bool byPerson = data.m_authorType == TextMessageWidgetData::OperatorAuthor
            || data.m_authorType == TextMessageWidgetData::VisitorAuthor;
        if (byPerson && !data.m_hasFileTransferLinks) {
            auto* canned = new MAction(Glyphs::saveFile(), TextMessagePanePhrases::saveThisMessageAsCannedResponse(),
                                       this);
            const QString content = data.m_content;
            // With viewContext as the context object the connection ends when it is destroyed, so
            // the captured raw pointer is not used after that.
            connect(canned, &QAction::triggered, viewContext, [viewContext, content] {
                viewContext->mainWindowActions()->showCannedResponsesAction()->trigger();
                emit viewContext->createCannedResponseRequested(QString(), content);
            });
            addAction(canned);
        }

        // The author type is tested along with the id: a visitor's message with author id 7 is not
        // taken for the operator's own when the operator's id is also 7. System messages that
        // carry the operator's id do count.
        const bool mine = (data.m_authorType == TextMessageWidgetData::SystemAuthor
                           || data.m_authorType == TextMessageWidgetData::OperatorAuthor)
            && data.m_messageAuthorId == viewContext->model()->myMessageAuthorId();
        if (mine) {
            addAction(new MyOperatorTextMessageEditAction(viewContext, roomId, data.m_textMessageId, this));
            addAction(new MyOperatorTextMessageDeleteAction(viewContext, roomId, data.m_textMessageId, this));
        }

        // A null image means there is no picture at this point. QImage shares its pixels until one
        // copy changes, so capturing it in the two lambdas below is cheap.
        const QImage image = widget->imageAt(point);
        if (!image.isNull()) {
            addSection();
            auto* copyImage = new MAction(Glyphs::copyImage(), TextMessagePanePhrases::copyImage(), this);
            connect(copyImage, &QAction::triggered, clipboard,
                    [image] { QApplication::clipboard()->setImage(image, QClipboard::Clipboard); });
            addAction(copyImage);
            auto* saveImage = new MAction(Glyphs::saveFile(), TextMessagePanePhrases::saveImageAs(), this);
            // Becomes null if the main window is destroyed before the save ends, which a raw
            // pointer would not show.
            const QPointer<QWidget> errorParent = viewContext->mainWindowWidget();
            // Queued: the file dialog runs after the menu's trigger has
            // returned, since the menu (with its window) may go meanwhile.
            connect(
                saveImage, &QAction::triggered, qApp,
                [image, errorParent] { TextMessageWidgetsContextMenu::saveImage(image, errorParent); },
                Qt::QueuedConnection);
            addAction(saveImage);
        }

        const QString anchor = widget->anchorAt(point);
        if (!anchor.isEmpty()) {
            addSection();
            auto* copyLink = new MAction(Glyphs::copyHyperlink(), TextMessagePanePhrases::copyLinkAddress(), this);
            connect(copyLink, &QAction::triggered, clipboard, [anchor] { setClipboardText(anchor); });
            addAction(copyLink);
            auto* openLink = new MAction(Glyphs::openHyperlink(), TextMessagePanePhrases::openLink(), this);
            connect(openLink, &QAction::triggered, qApp, [anchor] {
                // TolerantMode lets QUrl repair small mistakes in the address, such as a space,
                // which it encodes as %20.
                TextMessageContentWidgetMouseEngine::openLink(QUrl(anchor, QUrl::TolerantMode));
            });
            addAction(openLink);
        }
    }

    addSection();
    auto* copyChat = new MAction(Glyphs::copyText(), TextMessagePanePhrases::copyChatText(), this);
    // The text is gathered on the trigger, so it covers the messages the list holds then, not
    // those at the time the menu opened.
    connect(copyChat, &QAction::triggered, this, [this] {
        if (m_textMessageWidgets)
            setClipboardText(chatText(m_textMessageWidgets));
    });
    addAction(copyChat);

    // Asks the records, not the widgets, since a selected message may be scrolled out of view and
    // have no widget. The loop ends at the first selection found.
    bool anySelection = false;
    for (int i = 0; i < textMessageWidgets->records().count() && !anySelection; ++i)
        anySelection = textMessageWidgets->recordHasSelection(i);
    if (anySelection) {
        auto* copySelection = new MAction(Glyphs::copySelection(), TextMessagePanePhrases::copySelection(), this);
        connect(copySelection, &QAction::triggered, this, [this] {
            if (!m_textMessageWidgets)
                return;
            // Replays Ctrl+C on the list, so the copy takes the same path as the keyboard.
            // sendEvent returns only after delivery, so events on the stack are enough, and the
            // release follows so that no handler is left with the key down.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(), false, 1);
            QCoreApplication::sendEvent(m_textMessageWidgets, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QString(), false, 1);
            QCoreApplication::sendEvent(m_textMessageWidgets, &release);
        });
        addAction(copySelection);
    }
}

// Two messages give "header1\r\ntext1\r\n\r\nheader2\r\ntext2", with no line break at the end; an
// empty list gives an empty string.
QString TextMessageWidgetsContextMenu::chatText(TextMessageWidgets* textMessageWidgets)
{
    QString text;
    QTextStream stream(&text);
    for (int i = 0; i < textMessageWidgets->records().count(); ++i) {
        if (i > 0)
            stream << "\r\n\r\n";
        stream << textMessageWidgets->records().at(i).m_data.nickNameAndTimeText() << "\r\n"
               << textMessageWidgets->recordMessageText(i);
    }
    // The stream is still alive when the text is returned, so anything it buffers has to be
    // written out first.
    stream.flush();
    return text;
}

QString TextMessageWidgetsContextMenu::saveImageFolder(const QSettings& settings)
{
    using namespace text_message_widgets_context_menu_cpp;
    const QString remembered = settings.value(saveImageSettingsKey(), QString()).toString();
    if (QDir(remembered).exists())
        return remembered;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString TextMessageWidgetsContextMenu::proposedImageFileName(const QDateTime& localTime)
{
    // Hyphens stand in for the colons of the time, which Windows does not allow in file names. 5
    // March 2024, 14:07:09 gives "image-05-03-2024 14-07-09.png" in a locale with Western digits.
    return QStringLiteral("image-") + QLocale().toString(localTime, QStringLiteral("dd-MM-yyyy hh-mm-ss"))
        + QStringLiteral(".png");
}

bool TextMessageWidgetsContextMenu::saveImageToFile(const QImage& image, const QString& filePath,
                                                    QWidget* errorParent)
{
    using namespace text_message_widgets_context_menu_cpp;
    // Encoded first, then put in place whole: a save that fails (a full
    // disk) leaves a file of that name as it was.
    QByteArray png;
    QBuffer buffer(&png);
    // Stands for a failure to open the buffer or encode the image; replaceAll gets the pointer so
    // that it can give its own reason.
    QString error = QStringLiteral("the image could not be encoded");
    // The chain stops at the first failure, so the file is not touched unless encoding succeeded.
    // The format is named outright: the bytes are PNG whatever suffix filePath has.
    const bool saved = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "png")
        && FileUtil::replaceAll(filePath, png, &error);
    if (!saved) {
        qWarning().noquote() << QStringLiteral("The image could not be saved to %1: %2")
                                    .arg(QDir::toNativeSeparators(filePath), error);
        // The window may have gone while the file dialog was open: then the
        // log line is all that is left to tell.
        if (errorParent == nullptr)
            return false;
        const QString message = TextMessagePanePhrases::imageCouldNotBeSaved().arg(QDir::toNativeSeparators(filePath));
        ToolWidget::popup(
            [message] {
                auto* box = new MMessageBox();
                box->setWindowTitle(TextMessagePanePhrases::saveImageAs());
                box->setText(MMessageBox::toHtml(message));
                return box;
            },
            errorParent, ToolWidgetKey(QStringLiteral("text_message_pane_impl::ImageSaveError"), errorParent));
        return false;
    }
    OwnerOnlySettingsWrite write;
    // Only the folder is kept: "/home/u/pics/a.png" stores "/home/u/pics".
    write.settings().setValue(saveImageSettingsKey(), QFileInfo(filePath).absolutePath());
    return true;
}

void TextMessageWidgetsContextMenu::saveImage(const QImage& image, const QPointer<QWidget>& errorParent)
{
    QSettings settings;
    ModalDialog modal(ModalDialog::newFileDialog(nullptr, QString(), QString(), QString()), nullptr);
    // The cast is unchecked and relies on newFileDialog making a QFileDialog.
    auto* dialog = static_cast<QFileDialog*>(modal.dialog());
    dialog->setWindowTitle(TextMessagePanePhrases::saveImageAs());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setFilter(QDir::AllDirs | QDir::AllEntries | QDir::Writable | QDir::NoDotAndDotDot);
    dialog->setDirectory(saveImageFolder(settings));
    dialog->selectFile(proposedImageFileName(QDateTime::currentDateTime()));
    // Added only to a name typed without a suffix: "photo" becomes "photo.png", while "photo.jpg"
    // stays as it is.
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setMimeTypeFilters({QStringLiteral("image/png")});
    // exec runs an event loop in which the dialog itself may be destroyed, so modal.dialog() is
    // tested again before the dialog pointer is used below.
    if (modal.exec() != QDialog::Accepted || !modal.dialog())
        return;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return;
    // The guarded pointer is turned into a raw one only here, after the dialog has closed, so a
    // window that went meanwhile arrives as null.
    saveImageToFile(image, chosen.first(), errorParent);
}

} // namespace text_message_pane_impl
