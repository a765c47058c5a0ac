/*
 * Drives the dialog that sends a picture to a chat room, from the request signal to the PNG in the
 * temporary folder and the file transfer dialog. Each test gets a new main window from init, adds
 * a room to its model and usually opens the dialog by emitting the context's signal, as the
 * program would. The tests share the temporary folder on disk, so cleanup empties it of PNG files
 * for the next one. Closing and sending finish through the event loop, hence the waiting checks
 * before a second dialog is opened.
 */
#include "MainWindowFixture.h"

#include "BoxAnswerer.h"

#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/SendImageToRoomDialog.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "MessageCapture.h"
#include "WriteFailure.h"

#include "app_dirs/AppDirs.h"
#include "files_transfer_dialog/FilesTransferDialog.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "model_core/VisitorPool.h"
#include "ModelFixture.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>

using namespace main_window_test;
using main_window_impl::MainWindowImpl;
using main_window_impl::SendImageToRoomDialog;

class TestSendImageToRoomDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    // Does not own the window, but turns null when it is deleted. That lets
    // windowDeletedWhileTheDialogIsOpen delete it early: the delete in cleanup then acts on null
    // and does nothing.
    QPointer<MainWindow> m_window;

    MainWindowImpl* window() const { return static_cast<MainWindowImpl*>(m_window.data()); }
    ViewContext* context() const { return m_window->viewContext(); }

    static QImage screenshot(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0x41, 0x9F, 0xD9));
        QPainter painter(&image);
        // Covers the middle half in each direction: for 100 x 50 the rectangle starts at (25, 12)
        // and measures 50 x 25.
        painter.fillRect(width / 4, height / 4, width / 2, height / 2, QColor(0xFF, 0xCC, 0x00));
        return image;
    }

    // The signal returns no dialog, so it is looked up among all widgets of the application. The
    // first match wins, in no particular order, so an earlier dialog must be gone before another
    // is opened. Returns null if none appeared.
    SendImageToRoomDialog* openDialog(qint64 roomId, const QImage& image)
    {
        emit context()->sendImageToRoomRequested(roomId, image);
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = dynamic_cast<SendImageToRoomDialog*>(widget))
                return dialog;
        }
        return nullptr;
    }

    static QStringList pngFiles()
    {
        return QDir(AppDirs::instance().tempDir()).entryList({"*.png"}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
        rendering::useProgramStyle();
        // Beside the test program there is no sound folder, which the folders'
        // first use reports in a box from the event loop.
        BoxAnswerer boxes;
        AppDirs::instance();
        // Waiting here gets the box over with before the first test, so that it does not turn up
        // in a later one that checks a box of its own.
        QTRY_COMPARE(boxes.title, QString("Sound directory not found"));
    }

    void init()
    {
        ViewContext* viewContext = createViewContext();
        m_window = MainWindow::create(viewContext);
        viewContext->setParent(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // Only tool widgets that are windows of their own are in this list; those docked in the
        // main window go with it.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ToolWidget*>(widget) != nullptr)
                widget->close();
        }
        delete m_window;
        // Tests count the files in this folder, so a leftover would spoil the next count.
        for (const QString& file : pngFiles())
            QFile::remove(AppDirs::instance().tempDir() + "/" + file);
    }

    void sendFollowsTheRoomRelation()
    {
        Room* room = addRoom(context(), 4, RoomRelationType::Monitor);
        SendImageToRoomDialog* dialog = openDialog(4, screenshot(100, 50));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QString("Send screenshot to current chat room"));
        QVERIFY(!dialog->sendButton()->isEnabled());
        // The dialog stays open while the relation changes, and the button is checked with no
        // event loop turn in between, so it has to follow the room at once.
        room->setRelationType(RoomRelationType::Talker);
        QVERIFY(dialog->sendButton()->isEnabled());
    }

    void previewFitsTheBoxAndCopyTakesTheFullImage()
    {
        addRoom(context(), 4);
        const QImage large = screenshot(1600, 400);
        QPointer<SendImageToRoomDialog> dialog = openDialog(4, large);
        const QPixmap preview = dialog->findChild<QLabel*>()->pixmap();
        // The aspect ratio is kept: 1600 x 400 shrinks by 5 to reach the width of 320, which gives
        // a height of 80. Below, 32 x 32 is enlarged by 6.25 until it reaches a height of 200.
        QCOMPARE(preview.size(), QSize(320, 80));
        dialog->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->image().size(), large.size());
        QVERIFY(!dialog.isNull());

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // The pane that held the dialog has to be gone as well before the next request.
        QTRY_VERIFY(ToolWidget::find(MainWindowImpl::popupKey()) == nullptr);
        QPointer<SendImageToRoomDialog> small = openDialog(4, screenshot(32, 32));
        QCOMPARE(small->findChild<QLabel*>()->pixmap().size(), QSize(200, 200));
    }

    void sendStoresAPngAndHandsItOver()
    {
        addRoom(context(), 4);
        QPointer<SendImageToRoomDialog> first = openDialog(4, screenshot(64, 64));
        first->sendButton()->click();
        QTRY_VERIFY(first.isNull());
        QTRY_VERIFY(ToolWidget::find(MainWindowImpl::popupKey()) == nullptr);
        QPointer<SendImageToRoomDialog> second = openDialog(4, screenshot(64, 64));
        second->sendButton()->click();
        QTRY_VERIFY(second.isNull());
        const QStringList files = pngFiles();
        // The same picture is sent twice; if both sends used one file name, the second would
        // overwrite the first and leave one file.
        QCOMPARE(files.size(), 2);
        QVERIFY(files.at(0) != files.at(1));
        QVERIFY(window()->filesTransferDialog()->isVisible());
        const QImage stored(AppDirs::instance().tempDir() + "/" + files.at(0));
        QCOMPARE(stored.size(), QSize(64, 64));
    }

    void failedWriteUploadsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("file-size limit") << int(WriteFailure::FileSizeLimit);
        QTest::newRow("read-only folder") << int(WriteFailure::ReadOnlyFolder);
    }

    // The image cannot be written whole: no part of it is handed over, the
    // failure is logged, and the dialog stays for another try.
    void failedWriteUploadsNothing()
    {
        QFETCH(int, kind);
        addRoom(context(), 4);
        // Noise does not compress: its PNG is larger than the size limit.
        QImage image(40, 40, QImage::Format_RGB32);
        // The fixed seed gives the same noise on each run. The 1600 pixels carry three random
        // bytes each, about 4800 bytes that PNG can hardly shrink.
        QRandomGenerator noise(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, noise.generate() | 0xFF000000u);
        }
        QPointer<SendImageToRoomDialog> dialog = openDialog(4, image);
        QVERIFY(dialog != nullptr);
        const QString folder = AppDirs::instance().tempDir();
        MessageCapture capture;
        {
            // Lives only in this block, so that writing works again for the second click below.
            const WriteFailure failure(WriteFailure::Kind(kind), folder);
            // The failure has to bite, or the checks below would mean nothing; a privileged
            // account, for one, can write into a read-only folder.
            QVERIFY(failure.isEffective());
            dialog->sendButton()->click();
        }
        QVERIFY2(capture.contains(QtCriticalMsg, "Cannot save file: " + folder + "/"),
                 qPrintable(capture.lines().join('\n')));
        QVERIFY(!dialog.isNull());
        QVERIFY(!window()->filesTransferDialog()->isVisible());
        // Lists files of any name, not just PNG, so a partial file left under another extension
        // would show up too.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

        // The same dialog, still holding its image, now succeeds. PNG is lossless, so the stored
        // file must equal the noise pixel for pixel.
        dialog->sendButton()->click();
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(window()->filesTransferDialog()->isVisible());
        QCOMPARE(pngFiles().size(), 1);
        QCOMPARE(QImage(folder + "/" + pngFiles().at(0)), image);
    }

    void proactiveRoomIsRefused()
    {
        model_fixture::addVisitor(context()->model(), 9);
        context()->model()->roomPool()->createProactiveRoom(9);
        Room* room = context()->model()->roomPool()->proactiveRoomByVisitorId(9);
        if (room == nullptr)
            QSKIP("The model makes no proactive room for this visitor");
        QPointer<SendImageToRoomDialog> dialog = openDialog(room->roomId(), screenshot(64, 64));
        // Has to exist before the click, since the box is opened, answered and recorded by the
        // time the click returns.
        BoxAnswerer boxes;
        dialog->sendButton()->click();
        QCOMPARE(boxes.title, QString("Cannot transfer file"));
        QCOMPARE(boxes.text, QString("Cannot transfer file. Invite a visitor first."));
        QVERIFY(!dialog.isNull());
        QVERIFY(pngFiles().isEmpty());
    }

    void windowDeletedWhileTheDialogIsOpen()
    {
        // The operator closes the profile's window for good (its gentle
        // deletion ends in a delete) with the dialog still open.
        addRoom(context(), 4);
        QPointer<SendImageToRoomDialog> dialog = openDialog(4, screenshot(64, 64));
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QPointer<ToolWidget> pane = ToolWidget::find(MainWindowImpl::popupKey());
        QVERIFY(pane != nullptr);
        delete m_window;
        // Checked without returning to the event loop, so dialog and pane must die within the
        // window's own deletion, not by a deferred one.
        QVERIFY(dialog.isNull());
        QVERIFY(pane.isNull());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        addRoom(context(), 4);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        auto* dialog = new SendImageToRoomDialog(4, screenshot(800, 450), window());
        rendering::fillWithPalette(&palette, dialog);
        // The dialog has a parent and would otherwise be able to show only as that parent decides;
        // this flag makes it a window that can be waited for. Changing flags hides a widget, so
        // show comes after.
        dialog->setWindowFlags(Qt::Window);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Grabbed before closing, because a closed dialog may be deleted. Saving comes last, so a
        // failed save still leaves the dialog closed.
        const QImage image = dialog->grab().toImage();
        dialog->close();
        QVERIFY(image.save(Screenshots::pngPath(dark ? "send_image_dialog_dark" : "send_image_dialog_light")));
    }
};

OC_TEST_MAIN(TestSendImageToRoomDialog)

#include "tst_SendImageToRoomDialog.moc"
