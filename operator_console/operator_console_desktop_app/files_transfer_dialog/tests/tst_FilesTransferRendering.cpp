/*
 * Fills the files transfer window with records in different states and saves screenshots of the
 * window, its context menu and the transfer button, once for each palette row. The records go
 * straight into the dialog's pool and get their states by hand, so the pictures depend on no
 * running upload. Checks cover only that the widgets appear and the pictures are saved; how they
 * look is left to the viewer.
 */
#include "files_transfer_dialog/impl/ContextMenu.h"
#include "files_transfer_dialog/impl/FilesTransferDialogImpl.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferListView.h"
#include "files_transfer_dialog/impl/FilesTransferListViewItemDelegate.h"

#include "FilesTransferFixture.h"
#include "OcTest.h"
#include "RenderingHost.h"

#include "qtaux_gui/MPalette.h"

#include <QCursor>
#include <QTest>

using namespace files_transfer_test;
using namespace files_transfer_dialog_impl;

// Pictures of the files transfer window, its context menu and the transfer
// button in the light and the dark palette, for a person to look at.
class tst_FilesTransferRendering : public QObject
{
    Q_OBJECT

private:
    // QVERIFY returns from this helper only. A picture that cannot be saved marks the test as
    // failed, but rendering() goes on to the next one.
    static void save(QWidget* widget, const QString& name, bool dark)
    {
        QVERIFY(rendering::saveScreenshot(widget, name, dark));
    }

private slots:
    void rendering_data()
    {
        // Supplies the "dark" column that rendering() fetches. The slot has the same name as the
        // namespace, which is fine because a lookup before "::" ignores functions.
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        Window window;
        window.addRoom(1);
        // Declared before the dialog, so it is destroyed after it and the dialog never outlives
        // its palette.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        MPalette::attach(&palette, window.context.get());
        std::unique_ptr<FilesTransferDialogImpl> dialog(
            static_cast<FilesTransferDialogImpl*>(FilesTransferDialog::create(window.context.get())));
        FilesTransferInfoPool* pool = dialog->fileTransferInfoPool();
        // notes.txt is only named and never created, so row 3 stands for a file missing from disk.
        const QStringList paths{window.makeFile(QStringLiteral("quarterly report.pdf"), 3),
                                window.makeFile(QStringLiteral("screenshot.png"), 3),
                                window.makeFile(QStringLiteral("a very long file name that does not fit into its "
                                                               "place in the row at all.txt"),
                                                3),
                                window.folder.filePath(QStringLiteral("notes.txt")),
                                window.makeFile(QStringLiteral("archive.zip"), 3)};
        pool->addFiles(1, paths, false);
        // The ids are taken to follow the order of paths: 1 is the screenshot, at 1000000 of
        // 2400000 bytes or about 41 percent, 2 is the long name with all its bytes sent, and 4 is
        // the archive.
        const QStringList ids = pool->fileTransferIds();
        pool->updateTransferStatus(ids.at(1), FileTransferInfo::Sending);
        pool->updateBytesToSend(ids.at(1), 2400000);
        pool->updateBytesSent(ids.at(1), 1000000);
        pool->updateTransferStatus(ids.at(2), FileTransferInfo::Sending);
        pool->updateBytesToSend(ids.at(2), 5000);
        pool->updateBytesSent(ids.at(2), 5000);
        pool->updateTransferStatus(ids.at(4), FileTransferInfo::Terminated);
        dialog->resize(640, 300);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        FilesTransferListView* view = dialog->listView();
        view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        // The delegate works out its button places from the row's rectangle, so an option with
        // that rectangle is enough to find the Repeat button and put the pointer on it.
        QStyleOptionViewItem option;
        option.rect = view->visualRect(view->model()->index(4, 0));
        option.widget = view;
        const auto* delegate = static_cast<FilesTransferListViewItemDelegate*>(view->itemDelegate());
        const QRect repeat = delegate->buttonRects(view->model()->index(4, 0), option)
                                 .value(FilesTransferListViewItemDelegate::RepeatButton);
        QCursor::setPos(view->mapToGlobal(repeat.center()));
        save(dialog.get(), QStringLiteral("files_transfer_window"), dark);

        QCursor::setPos(view->viewport()->mapToGlobal(view->visualRect(view->model()->index(3, 0)).center()));
        auto* menu = new ContextMenu(dialog->actions(), view);
        // popup() returns at once, whereas exec() would block here until the menu closed.
        menu->popup(dialog->mapToGlobal(QPoint(200, 100)));
        QTRY_VERIFY(menu->isVisible());
        save(menu, QStringLiteral("files_transfer_context_menu"), dark);
        menu->close();

        QWidget host;
        host.setPalette(palette.qPalette());
        host.setAutoFillBackground(true);
        host.resize(80, 60);
        QWidget* button = dialog->createFilesTransferButton(&host);
        // Leaves equal margins in the 80 by 60 host: 8 on the left and right, 6 above and below.
        button->setGeometry(8, 6, 64, 48);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        save(&host, QStringLiteral("files_transfer_button"), dark);
    }
};

OC_TEST_MAIN(tst_FilesTransferRendering)
#include "tst_FilesTransferRendering.moc"
