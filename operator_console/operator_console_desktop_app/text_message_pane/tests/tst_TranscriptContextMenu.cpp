/*
 * Drives the context menu of the chat transcript in a real pane: which entries it offers at a
 * given point, what they copy or open, and how images are saved from it. Before each test init()
 * builds a scene with four messages of different authors and waits for the list's layout;
 * cleanup() tears it down. Menu tests put the mouse cursor over a point, create the menu there and
 * trigger its actions. The saving tests call the menu's static functions instead and look at the
 * file, the remembered folder, the log and the error boxes. Clipboard and settings are shared by
 * the whole process, so tests set them up before relying on them.
 */
#include "ContentTestUtil.h"
#include "TextMessagePaneTestScene.h"

#include "text_message_pane/impl/TextMessageWidgetsContextMenu.h"
#include "text_message_pane/impl/TextMessageWidgetsSelectionEngine.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "FileDialogAnswer.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "WriteFailure.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_transcript_context_menu_cpp {

// The texts come in menu order, so comparing the list checks the order of the entries as well as
// their presence.
QStringList texts(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

// The menu as it is made for a right click at a point of the list.
std::unique_ptr<TextMessageWidgetsContextMenu> menuAt(PaneScene& scene, TextMessageWidgets* list,
                                                      const QPoint& point)
{
    // The constructor is given no point, so it is the cursor's global position that decides which
    // message the menu is for. The cursor has to be moved before the menu is created.
    QCursor::setPos(list->mapToGlobal(point));
    return std::make_unique<TextMessageWidgetsContextMenu>(1, scene.context.get(), list);
}

QPoint inBubble(TextMessageWidgets* list, qint64 textMessageId)
{
    // The id must be in the list, since the index is used without a check. materialize() supplies
    // the widget whose geometry is needed, and the result is in the coordinates of that widget's
    // parent.
    const int index = list->records().indexOf(textMessageId);
    TextMessageWidget* widget = list->materialize(index);
    // Inside the bubble's margin, clear of the text and its links.
    return widget->mapToParent(widget->bubbleRect().topLeft() + QPoint(3, 3));
}

// Gives the first action with exactly this text, or null. Most callers use the result directly, so
// a missing entry ends the test run with a crash and not with a failed comparison.
QAction* actionNamed(const QWidget* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Records the URLs handed to the desktop for one scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot that takes a single QUrl.
    void open(const QUrl& url) { m_urls.append(url); }

public:
    QList<QUrl> m_urls;
};

} // namespace tst_transcript_context_menu_cpp

class TestTranscriptContextMenu : public QObject
{
    Q_OBJECT

private:
    // Owns the scene. The pane and list pointers below only refer into it and are valid no longer
    // than the scene or the pane itself.
    std::unique_ptr<PaneScene> m_scene;
    TextMessagePaneImpl* m_pane = nullptr;
    TextMessageWidgets* m_list = nullptr;

private slots:
    void init()
    {
        m_scene.reset(new PaneScene);
        // The messages lie two minutes apart, from 14:00 to 14:06: a visitor, the logged-in
        // operator, a colleague and the system. Their ids 1 to 4 match the positions 0 to 3 that
        // the tests use.
        const qint64 t = localMillis(14, 0);
        m_scene->add(1, TextMessageType::Visitor, 500, "Ann", "Hello, see https://example.com/page please", t);
        m_scene->add(2, TextMessageType::Operator, myOperatorNumber, "Me", "My own answer", t + 120000);
        m_scene->add(3, TextMessageType::Operator, 2, "Colleague", "A colleague's answer", t + 240000);
        m_scene->add(4, TextMessageType::System, 0, QString(), "Chat started", t + 360000);
        m_pane = m_scene->showPane(1, QSize(480, 600));
        m_list = PaneScene::list(m_pane);
        // Points inside the bubbles are worked out from the layout, so no test may start before
        // the heights are settled.
        QTRY_VERIFY(m_list->allHeightsKnown());
    }

    // Runs after a failed test as well, so the next one doesn't inherit its widgets.
    void cleanup() { m_scene.reset(); }

    void entries_data()
    {
        QTest::addColumn<qint64>("textMessageId");
        QTest::addColumn<QStringList>("entries");
        const QString copyText = "Copy message text";
        const QString canned = "Save this message as canned response";
        const QString chat = "Copy chat text";
        // Text written by a person can become a canned response, while a system message can't.
        // Editing and deleting are offered only for the operator's own message.
        QTest::newRow("visitor message") << qint64(1)
                                         << QStringList{copyText, canned, chat};
        QTest::newRow("own message") << qint64(2)
                                     << QStringList{copyText, canned, "Edit message", "Delete this message", chat};
        QTest::newRow("colleague's message") << qint64(3) << QStringList{copyText, canned, chat};
        QTest::newRow("system message") << qint64(4) << QStringList{copyText, chat};
        QTest::newRow("below the last message") << qint64(-1) << QStringList{chat};
    }

    void entries()
    {
        using namespace tst_transcript_context_menu_cpp;
        QFETCH(qint64, textMessageId);
        QFETCH(QStringList, entries);
        // An id of -1 stands for the empty area. Two pixels above the lower edge is clear of the
        // bubbles because four short messages don't fill the 600 pixel high pane.
        const QPoint point = textMessageId > 0 ? inBubble(m_list, textMessageId) : QPoint(10, m_list->height() - 2);
        QCOMPARE(texts(menuAt(*m_scene, m_list, point).get()), entries);
    }

    void selectionEntries()
    {
        using namespace tst_transcript_context_menu_cpp;
        const int index = m_list->records().indexOf(3);
        TextMessageWidget* widget = m_list->materialize(index);
        // inBubble() answers in the parent's coordinates while selectAt() works in the widget's
        // own, hence the mapping back. The Document selection type takes the whole message.
        widget->selectAt(widget->mapFromParent(inBubble(m_list, 3)), QTextCursor::Document);
        auto menu = menuAt(*m_scene, m_list, inBubble(m_list, 3));
        // The copy of the selection is listed twice, once in the message's group and once in the
        // group for the whole chat.
        QCOMPARE(texts(menu.get()), (QStringList{"Copy message text", "Copy selection", "Save this message as canned response", "Copy chat text", "Copy selection"}));
        // Beside the bubbles only the chat group remains, with its copy of the selection.
        menu = menuAt(*m_scene, m_list, QPoint(m_list->width() - 3, m_list->height() - 2));
        QCOMPARE(texts(menu.get()), (QStringList{"Copy chat text", "Copy selection"}));
        // Emptied first, so that text left by an earlier copy can't satisfy the comparison.
        QApplication::clipboard()->clear();
        menu->actions().last()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A colleague's answer"));
    }

    void chatTextAndCannedResponse()
    {
        using namespace tst_transcript_context_menu_cpp;
        auto menu = menuAt(*m_scene, m_list, inBubble(m_list, 1));
        actionNamed(menu.get(), "Copy chat text")->trigger();
        // The header is taken from the records and not written out, which keeps the test
        // independent of the locale's time format.
        const auto line = [this](int index) { return m_list->records().at(index).m_data.nickNameAndTimeText(); };
        // A message is its header, CR LF and its text. A blank line separates two messages and
        // nothing follows the last one.
        QCOMPARE(QApplication::clipboard()->text(),
                 line(0) + "\r\nHello, see https://example.com/page please\r\n\r\n" + line(1)
                     + "\r\nMy own answer\r\n\r\n" + line(2) + "\r\nA colleague's answer\r\n\r\n" + line(3)
                     + "\r\n" + m_list->recordMessageText(3));
        // Only the ending is compared, because other content precedes the words of a system
        // message.
        QVERIFY(m_list->recordMessageText(3).endsWith("Chat started"));

        // Both spies must exist before the entry is triggered. One sees the action that belongs to
        // canned responses, the other the request that carries the text.
        QSignalSpy shown(m_scene->actions->m_cannedResponses, &QAction::triggered);
        QSignalSpy requested(m_scene->context.get(), &ViewContext::createCannedResponseRequested);
        actionNamed(menu.get(), "Save this message as canned response")->trigger();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(requested.count(), 1);
        // The first argument is a null string here; the message text travels in the second.
        QVERIFY(requested.first().at(0).toString().isNull());
        QCOMPARE(requested.first().at(1).toString(), QStringLiteral("Hello, see https://example.com/page please"));
    }

    void linkEntries()
    {
        using namespace tst_transcript_context_menu_cpp;
        TextMessageWidget* widget = m_list->materialize(0);
        const QString plain = widget->messageText();
        // Three characters into the host name is well inside the link. The offset in the plain
        // text serves as the position in the document, which works as long as the two match
        // character by character.
        const int at = plain.indexOf("example.com") + 3;
        const QTextDocument* document = widget->contentWidget()->document();
        const QPoint inContent = pointAt(document, at);
        // Two mappings are needed: from the content to the message widget, and from there to the
        // list.
        const QPoint point = widget->mapToParent(widget->contentWidget()->mapToParent(inContent));
        auto menu = menuAt(*m_scene, m_list, point);
        QVERIFY(texts(menu.get()).contains("Copy link address"));
        QVERIFY(texts(menu.get()).contains("Open link"));
        // The message text is taken when the menu is made.
        TextMessage updated(1, 1, 500, localMillis(14, 0), localMillis(14, 9), 101, "Ann", 0, "changed", QString(),
                            TextMessageType::Visitor, 0);
        // Changes the message in the model while the menu exists. The entry triggered further down
        // must still copy the old wording and not "changed".
        m_scene->room(1)->textMessagePool()->updateTextMessage(updated);
        actionNamed(menu.get(), "Copy link address")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("https://example.com/page"));
        actionNamed(menu.get(), "Copy message text")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello, see https://example.com/page please"));

        UrlCatcher catcher;
        // Keeps the link from opening a real browser. The handler refers to the local catcher, so
        // it is removed right after the trigger, before the catcher goes out of scope.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        actionNamed(menu.get(), "Open link")->trigger();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.m_urls, QList<QUrl>{QUrl("https://example.com/page")});
    }

    // The menu pops up over the window, outside the list: when the room's
    // pane goes while it is open, its chat entries do nothing and it goes too.
    void menuGoesWithItsRoom()
    {
        using namespace tst_transcript_context_menu_cpp;
        // With text selected, the chat group has two entries, and both are tried after the pane is
        // gone.
        const int index = m_list->records().indexOf(3);
        TextMessageWidget* widget = m_list->materialize(index);
        widget->selectAt(widget->mapFromParent(inBubble(m_list, 3)), QTextCursor::Document);
        QCursor::setPos(m_list->mapToGlobal(QPoint(m_list->width() - 3, m_list->height() - 2)));
        // No smart pointer owns this menu: it is expected to delete itself, and the guarded
        // pointer shows when that has happened.
        QPointer<TextMessageWidgetsContextMenu> menu = new TextMessageWidgetsContextMenu(1, m_scene->context.get(), m_list);
        QCOMPARE(texts(menu), (QStringList{"Copy chat text", "Copy selection"}));
        menu->popup();
        // The menu is a child inside a window and not a window of its own, and it doesn't sit
        // below the list. Deleting the pane therefore doesn't take it along as a child widget.
        QVERIFY(menu->window() != menu.data());
        QVERIFY(!m_list->isAncestorOf(menu));
        // Guarded as well, since the actions may disappear at any moment after the pane does.
        QPointer<QAction> copyChat = actionNamed(menu, "Copy chat text");
        QPointer<QAction> copySelection = actionNamed(menu, "Copy selection");

        delete m_pane;
        // Set after the deletion, so any change from here on could only come from the entries
        // triggered below.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        if (copyChat)
            copyChat->trigger();
        if (copySelection)
            copySelection->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        // Polls with the event loop running, because the menu may be deleted some time after the
        // pane and not together with it.
        QTRY_VERIFY(menu.isNull());
        m_list = nullptr;
    }

    void saveImageFolder()
    {
        // Default settings, the same store that the static functions use when they remember a
        // folder.
        QSettings settings;
        settings.remove("text_message_pane/save_image_absolute_path");
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // Nothing remembered: the dialog's own folder.
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), QString());
        // Day, month and year come first, then the time with hyphens, because a colon isn't
        // allowed in file names on Windows. Single digits are padded: 5 March, 14:07:09 gives
        // "05-03-2025 14-07-09".
        QCOMPARE(TextMessageWidgetsContextMenu::proposedImageFileName(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9))),
                 QStringLiteral("image-05-03-2025 14-07-09.png"));

        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QTemporaryDir folder;
        const QString path = folder.filePath("picture.png");
        // A successful save also stores the folder of the file, which the comparison two lines
        // down reads back.
        QVERIFY(TextMessageWidgetsContextMenu::saveImageToFile(image, path, &m_scene->mainWindow));
        QCOMPARE(QImage(path).size(), QSize(8, 6));
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), QFileInfo(path).absolutePath());

        // A file that cannot be written: an error box naming it, the folder kept.
        const QString bad = folder.filePath("missing/<b>x</b>.png");
        QVERIFY(!TextMessageWidgetsContextMenu::saveImageToFile(image, bad, &m_scene->mainWindow));
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), QFileInfo(path).absolutePath());
        // The save returns only a bool, so the box has to be looked up among the widgets of the
        // application.
        MMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* found = dynamic_cast<MMessageBox*>(widget))
                box = found;
        }
        QVERIFY(box);
        // The file name contains a bold tag on purpose. If the box read the path as markup, the
        // tag would be missing from its plain text and the comparison would fail.
        QVERIFY(box->textBrowser()->toPlainText().contains(QDir::toNativeSeparators(bad)));

        // A device that refuses the bytes when they are written out.
        QVERIFY(!TextMessageWidgetsContextMenu::saveImageToFile(image, "/dev/full", &m_scene->mainWindow));
        // On Linux /dev/full can be opened but refuses written data as if the disk were full. A
        // save that checked only the opening would report success and remember /dev.
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), QFileInfo(path).absolutePath());

        // The remembered folder is gone: the Downloads folder again.
        QVERIFY(folder.remove());
        // A folder that was remembered but no longer exists leads to Downloads, whereas nothing
        // remembered gives a null string.
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), downloads);
    }

    void failedSaveKeepsTheFile_data()
    {
        // Two different points of failure: with the size limit the bytes can't be written in full,
        // with the read-only folder no new file can be created beside the old one.
        QTest::addColumn<int>("kind");
        QTest::newRow("file-size limit") << int(WriteFailure::FileSizeLimit);
        QTest::newRow("read-only folder") << int(WriteFailure::ReadOnlyFolder);
    }

    // An image saved before is chosen again and the new save fails: the file
    // stays as it was and the failure is told.
    void failedSaveKeepsTheFile()
    {
        QFETCH(int, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath("picture.png");
        // Not an image at all; only the bytes matter, as they are compared after the failed save.
        const QByteArray good = "the image saved before";
        {
            // The inner scope closes the file, which writes out its buffer before the save starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(good), good.size());
        }
        QSettings settings;
        const QString remembered = TextMessageWidgetsContextMenu::saveImageFolder(settings);
        // Noise does not compress: its PNG is larger than the size limit.
        QImage image(40, 40, QImage::Format_RGB32);
        // A fixed seed gives the same picture on every run. 40 by 40 pixels with three random
        // bytes each is about 4800 bytes that compression can't shrink. The alpha byte is forced
        // to 0xFF, as the RGB32 format expects.
        QRandomGenerator noise(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, noise.generate() | 0xFF000000u);
        }
        MessageCapture capture;
        {
            // The restriction is in force only inside this scope, so the file can be read back and
            // the folder removed normally afterwards. The check for effectiveness matters where it
            // might not hold, for example for a user who may write to read-only folders.
            const WriteFailure failure(WriteFailure::Kind(kind), folder.path());
            QVERIFY(failure.isEffective());
            QVERIFY(!TextMessageWidgetsContextMenu::saveImageToFile(image, path, &m_scene->mainWindow));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
        // Nothing but the old file may remain, so a partly written temporary file would fail the
        // test.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
        // A failed save must not change the folder that the next dialog starts in.
        QCOMPARE(TextMessageWidgetsContextMenu::saveImageFolder(settings), remembered);
        QVERIFY2(capture.contains(QtWarningMsg, "The image could not be saved to " + QDir::toNativeSeparators(path)),
                 qPrintable(capture.lines().join('\n')));
        // A match in any of the boxes is enough, so a box with other text doesn't disturb the
        // result.
        bool told = false;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* box = dynamic_cast<MMessageBox*>(widget))
                told = told || box->textBrowser()->toPlainText().contains(QDir::toNativeSeparators(path));
        }
        QVERIFY(told);
    }

    // The file dialog has no parent, so the window can go while it is open
    // (closed from the tray, its profile deleted): a save that then fails is
    // logged, with no error box over the window that is gone.
    void saveFailsAfterTheWindowWent()
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QTemporaryDir folder;
        const QString bad = folder.filePath("missing/picture.png");
        // Plays the part of the application window. The guarded pointer turns null when the
        // callback deletes it.
        QPointer<QWidget> window = new QWidget;
        window->resize(400, 300);
        window->show();
        bool answered = false;
        // Called while the dialog is open. The window is deleted before the dialog is answered, so
        // the save itself starts when its parent for messages no longer exists.
        FileDialogAnswer answer([&](QFileDialog* dialog) {
            answered = true;
            delete window.data();
            // Object name of the line edit in Qt's own file dialog. If it isn't found, the dialog
            // is rejected so that saveImage() can return; the check for the warning then fails and
            // the test doesn't hang.
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (fileName == nullptr) {
                dialog->reject();
                return;
            }
            fileName->setText(bad);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        MessageCapture capture;
        TextMessageWidgetsContextMenu::saveImage(image, window);
        // Without this, the test could pass over a save that never showed a dialog.
        QVERIFY(answered);
        QVERIFY(window.isNull());
        QVERIFY2(capture.contains(QtWarningMsg, "The image could not be saved to " + QDir::toNativeSeparators(bad)),
                 qPrintable(capture.lines().join('\n')));
        // Looks at every widget of the process, so a box left over from an earlier test would be
        // reported here too.
        for (QWidget* widget : QApplication::allWidgets())
            QVERIFY2(!dynamic_cast<MMessageBox*>(widget), "an error box was shown");
    }
};

// The moc output serves both Q_OBJECT classes of this source, the URL catcher and the test itself,
// and must follow their definitions.
OC_TEST_MAIN(TestTranscriptContextMenu)
#include "tst_TranscriptContextMenu.moc"
