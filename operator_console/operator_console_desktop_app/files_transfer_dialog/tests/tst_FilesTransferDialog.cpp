/*
 * Drives a whole files transfer dialog against a real model and context, and checks its records,
 * actions, row buttons, menu and toolbar button. Each test gets a fresh window with room 1 and a
 * fresh dialog. The network has no chat server, so no upload gets as far as being posted; most
 * tests add records straight to the pool, which starts nothing, and set statuses and byte counts
 * by hand. Rows are addressed by their place in the pool's list of ids, which is also the order of
 * the view.
 */
#include "files_transfer_dialog/impl/Actions.h"
#include "files_transfer_dialog/impl/ContextMenu.h"
#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferListView.h"
#include "files_transfer_dialog/impl/FilesTransferListViewItemDelegate.h"
#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"
#include "files_transfer_dialog/impl/FilesTransferManager.h"

#include "FilesTransferFixture.h"
#include "OcTest.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace files_transfer_test;
using namespace files_transfer_dialog_impl;

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Called by QDesktopServices through its name, so it has to stay a slot that takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

class tst_FilesTransferDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before the dialog, so that the dialog, which uses this window's context, is
    // destroyed first.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<FilesTransferDialogImpl> m_dialog;

    FilesTransferInfoPool* pool() const { return m_dialog->fileTransferInfoPool(); }
    FilesTransferListView* view() const { return m_dialog->listView(); }
    Actions* actions() const { return m_dialog->actions(); }
    // Looked up anew at each call: after a removal or a move the same row stands for another
    // record.
    QString idOfRow(int row) const { return pool()->fileTransferIds().at(row); }
    void selectRow(int row) const
    {
        view()->selectionModel()->select(view()->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
    // The texts of the enabled actions joined by "|", in the fixed order of the list below, so
    // that one comparison also shows what is wrongly enabled.
    QString enabledActions() const
    {
        QStringList names;
        for (QAction* action : {actions()->openFileLocationAction(), actions()->terminateAction(),
                                actions()->repeatAction(), actions()->terminateAllTransfersAction(),
                                actions()->removeAction()}) {
            if (action->isEnabled())
                names.append(action->text());
        }
        return names.join(QLatin1Char('|'));
    }

private slots:
    void init()
    {
        m_window.reset(new Window());
        m_window->addRoom(1);
        m_dialog.reset(static_cast<FilesTransferDialogImpl*>(FilesTransferDialog::create(m_window->context.get())));
        m_dialog->manager()->setStallTimeoutMillis(60000);
    }

    void cleanup()
    {
        // The dialog goes first, as it still refers to the context that the window owns.
        m_dialog.reset();
        m_window.reset();
    }

    void titleAndVisibility()
    {
        const QString profileName = m_window->context->profile()->profileName();
        QCOMPARE(m_dialog->windowTitle(),
                 QStringLiteral("Files transfer manager - ") + profileName + QStringLiteral(" - Operator Console"));
        QVERIFY(m_dialog->parent() == nullptr);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!view()->acceptDrops());

        // No chat server: the record fails and stays for "Repeat".
        const QString path = m_window->makeFile(QStringLiteral("a.txt"), 3);
        // The empty request template makes the manager fail the record within this call, so the
        // result can be checked without waiting.
        m_dialog->sendFilesToRoom(1, {path}, false);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(pool()->fileTransferInfo(idOfRow(0))->currentStatusString(),
                 QStringLiteral("Failed: NetworkProfile is not ready."));

        // With its last record gone the dialog hides itself.
        m_dialog->manager()->removeTransfer(idOfRow(0));
        QVERIFY(!m_dialog->isVisible());
    }

    void followsThePaletteOfItsMainWindow()
    {
        // A top-level window of its own: the palette comes from the main
        // window given, and follows it when the operator switches it.
        QWidget mainWindow;
        MPalette palette(nullptr);
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        MPalette::attach(&palette, &mainWindow);
        std::unique_ptr<FilesTransferDialog> dialog(FilesTransferDialog::create(m_window->context.get(), &mainWindow));
        QCOMPARE(MPalette::fromObject(dialog.get()), &palette);
        QVERIFY(dialog->palette().color(QPalette::Window).lightnessF() < 0.5);
        palette.buildLight(QColor(0x80, 0x80, 0x80));
        // Waits with a timeout, since the dialog may take up the new palette later, from the event
        // loop.
        QTRY_VERIFY(dialog->palette().color(QPalette::Window).lightnessF() > 0.5);
    }

    void actionsFollowTheSelectedRecord()
    {
        const QString queued = m_window->makeFile(QStringLiteral("queued.txt"), 3);
        const QString failed = m_window->makeFile(QStringLiteral("failed.txt"), 3);
        // One byte over the limit. The file is sparse, so its size costs neither time nor disk
        // space.
        const QString tooBig = m_window->makeFile(QStringLiteral("big.bin"), FilesTransferInfoPool::MaxFileSize + 1);
        const QString missing = m_window->folder.filePath(QStringLiteral("missing.txt"));
        // Four rows: one left queued, one failed by hand below, one too big and one missing. The
        // last two are expected to offer no "Terminate", unlike the queued one.
        pool()->addFiles(1, {queued, failed, tooBig, missing}, false);
        pool()->updateTransferStatus(idOfRow(1), FileTransferInfo::Failed);

        QCOMPARE(enabledActions(), QStringLiteral("Open File Location"));
        selectRow(0);
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location|Terminate"));
        selectRow(1);
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location|Repeat|Remove"));
        // No "Repeat" here, for a file over the limit would fail again.
        selectRow(2);
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location|Remove"));
        selectRow(3); // a missing file counts as size 0: the new attempt says what is wrong
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location|Repeat|Remove"));

        // The selection is still on row 3, which accounts for "Repeat" and "Remove"; "Terminate
        // All Transfers" comes from row 0, now sending though not selected.
        pool()->updateTransferStatus(idOfRow(0), FileTransferInfo::Sending);
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location|Repeat|Terminate All Transfers|Remove"));
        view()->selectionModel()->clearSelection();
        actions()->openFileLocationAction()->trigger(); // nothing selected: nothing happens
        actions()->terminateAllTransfersAction()->trigger();
        // Row 0 had no reply behind it, so the status changes without anything to abort.
        QCOMPARE(pool()->fileTransferInfo(idOfRow(0))->fileTransferStatus(), FileTransferInfo::Terminated);
        QCOMPARE(enabledActions(), QStringLiteral("Open File Location"));
    }

    void selectionStaysOnItsRecord()
    {
        QStringList paths;
        for (int i = 0; i < 4; ++i)
            paths.append(m_window->makeFile(QStringLiteral("s%1.txt").arg(i), 3));
        pool()->addFiles(1, paths, false);
        for (int row = 0; row < 4; ++row)
            pool()->updateTransferStatus(idOfRow(row), FileTransferInfo::Terminated);
        // The spies are made after the files were added, so they count just the changes made
        // below.
        QSignalSpy removed(view()->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(view()->model(), &QAbstractItemModel::rowsInserted);
        // The selected record is s2. Removing s0 moves it from row 2 to row 1, and the return of
        // s1 at the end moves it to row 0; the selection must follow it both times.
        selectRow(2);
        m_dialog->manager()->removeTransfer(idOfRow(0));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(m_dialog->selectedFileTransferInfo()->filePath(), paths.at(2));
        pool()->addFiles(1, {paths.at(1)}, false); // replaces the terminated record: it moves to the end
        QCOMPARE(m_dialog->selectedFileTransferInfo()->filePath(), paths.at(2));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(view()->model()->rowCount(), 3);
        // Acts on the selected record, so s3 and the new s1 are left.
        actions()->removeAction()->trigger();
        QCOMPARE(pool()->fileTransferIds().size(), 2);
        for (const QString& id : pool()->fileTransferIds())
            QVERIFY(pool()->fileTransferInfo(id)->filePath() != paths.at(2));
    }

    void rowButtonActsOnTheClickedRow()
    {
        const QString first = m_window->makeFile(QStringLiteral("first.txt"), 3);
        const QString second = m_window->makeFile(QStringLiteral("second.txt"), 3);
        pool()->addFiles(1, {first, second}, false);
        // Terminated records have a "Remove" button, which the test needs in both rows.
        pool()->updateTransferStatus(idOfRow(0), FileTransferInfo::Terminated);
        pool()->updateTransferStatus(idOfRow(1), FileTransferInfo::Terminated);
        m_dialog->show();
        // The rows need a shown and laid out window before their rectangles mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        selectRow(0);

        auto* delegate = static_cast<FilesTransferListViewItemDelegate*>(view()->itemDelegate());
        const QModelIndex index = view()->model()->index(1, 0);
        QStyleOptionViewItem option;
        // The delegate places its buttons within the row's rectangle, so the option gets the same
        // one the view would use.
        option.rect = view()->visualRect(index);
        option.widget = view();
        const QRect remove = delegate->buttonRects(index, option).value(FilesTransferListViewItemDelegate::RemoveButton);
        QVERIFY(!remove.isNull());
        QSignalSpy clicks(delegate, &FilesTransferListViewItemDelegate::clickOnRemoveAction);
        QCursor::setPos(view()->mapToGlobal(remove.center()));
        // A right click on the button must not trigger it.
        QTest::mousePress(view()->viewport(), Qt::RightButton, {}, remove.center());
        QTest::mouseRelease(view()->viewport(), Qt::RightButton, {}, remove.center());
        QCOMPARE(clicks.size(), 0);
        // The right click may have moved the selection. It is put back on row 0, so that the
        // clicked row and the selected one differ before the left click.
        selectRow(0);
        // Clicks at the cursor's own place, so that the event and QCursor::pos() agree.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->viewport()->mapFromGlobal(QCursor::pos()));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(pool()->fileTransferIds().size(), 1);
        // The second file is gone and the first, though selected before the click, is still there.
        QCOMPARE(pool()->fileTransferInfo(idOfRow(0))->filePath(), first);
    }

    void contextMenuOnlyOverARow()
    {
        const QString path = m_window->makeFile(QStringLiteral("menu.txt"), 3);
        pool()->addFiles(1, {path}, false);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        const QRect row = view()->visualRect(view()->model()->index(0, 0));
        // The menu gets no position as an argument, so the cursor has to be in place before the
        // menu is made.
        QCursor::setPos(view()->viewport()->mapToGlobal(row.center()));
        std::unique_ptr<ContextMenu> onRow(new ContextMenu(actions(), view()));
        QStringList texts;
        for (QAction* action : onRow->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        // The menu lists the actions whether enabled or not: "Repeat" is there though the record
        // is queued.
        QCOMPARE(texts, (QStringList{"Open File Location", "-", "Terminate", "Repeat", "Terminate All Transfers", "-", "Remove"}));
        QCOMPARE(onRow->defaultAction(), actions()->openFileLocationAction());
        // Near the bottom edge, below the single row.
        QCursor::setPos(view()->viewport()->mapToGlobal(QPoint(5, view()->viewport()->height() - 5)));
        std::unique_ptr<ContextMenu> outside(new ContextMenu(actions(), view()));
        QVERIFY(outside->actions().isEmpty());
    }

    void openFileLocationOpensTheFolder()
    {
        UrlCatcher catcher;
        // Sends file URLs to the catcher instead of the desktop, so no file manager opens during
        // the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        const QString path = m_window->makeFile(QStringLiteral("where.txt"), 3);
        pool()->addFiles(1, {path}, false);
        selectRow(0);
        emit view()->doubleClicked(view()->model()->index(0, 0));
        // Taken off before the comparison, because a failing QCOMPARE returns at once and would
        // leave the handler pointing to a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(m_window->folder.path())});
    }

    void transferButtonShowsProgressOnlyWhileSending()
    {
        const QString path = m_window->makeFile(QStringLiteral("b.txt"), 3);
        pool()->addFiles(1, {path}, false);
        std::unique_ptr<QWidget> button(m_dialog->createFilesTransferButton(nullptr));
        QCOMPARE(button->toolTip(), QStringLiteral("Files transfer manager"));
        button->resize(64, 48);
        // Counts the pixels in the bar's colour: green less than 20 away from 0xce and red below
        // 0x60. The tolerance leaves room for blended edges.
        const auto greenPixels = [&] {
            const QImage image = button->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qAbs(QColor(image.pixel(x, y)).green() - 0xce) < 20 && QColor(image.pixel(x, y)).red() < 0x60;
            return count;
        };
        QCOMPARE(greenPixels(), 0); // queued only: no bar
        pool()->updateTransferStatus(idOfRow(0), FileTransferInfo::Sending);
        QCOMPARE(greenPixels(), 0); // no total yet
        pool()->updateBytesToSend(idOfRow(0), 100);
        pool()->updateBytesSent(idOfRow(0), 50);
        const int half = greenPixels();
        QVERIFY(half > 0);
        pool()->updateBytesSent(idOfRow(0), 100);
        // A full bar should have about twice the pixels of a half one; one and a half times is
        // asked for, so 400 at half need more than 600 here.
        QVERIFY(greenPixels() > half * 3 / 2);
    }
};

OC_TEST_MAIN(tst_FilesTransferDialog)
#include "tst_FilesTransferDialog.moc"
