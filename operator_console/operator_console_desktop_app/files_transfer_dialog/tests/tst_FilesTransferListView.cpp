/*
 * Checks how records of the upload pool appear in the list: the item model turns a record into
 * texts, colours and images by role, and the delegate lays out and paints the buttons, the
 * progress ring and the tips from them. Pool, list model and delegate are the real ones, joined in
 * a plain list view, so a status change in the pool can be followed up to what a row shows. A row
 * number stands for the same record in the pool's id list and in the list model. Tests that need
 * painting or tips show the view first and wait until it is exposed.
 */
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferListViewItemDelegate.h"
#include "files_transfer_dialog/impl/FilesTransferListViewModel.h"

#include "FilesTransferFixture.h"
#include "GrowthRatio.h"
#include "OcTest.h"
#include "PlainTips.h"

#include "qtaux_gui/DpiInfo.h"
#include "model_core/Room.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QListView>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace files_transfer_test;
using namespace files_transfer_dialog_impl;

using Delegate = FilesTransferListViewItemDelegate;
using ListModel = FilesTransferListViewModel;

// The transfer list's model and row painter on a plain list view.
class tst_FilesTransferListView : public QObject
{
    Q_OBJECT

private:
    // The view owns the pool, the list model and the delegate, which get it as their parent; the
    // raw pointers below only refer to them and are set anew by init().
    std::unique_ptr<Window> m_window;
    std::unique_ptr<QListView> m_view;
    FilesTransferInfoPool* m_pool = nullptr;
    ListModel* m_model = nullptr;
    Delegate* m_delegate = nullptr;

    QModelIndex row(int r) const { return m_model->index(r, 0); }
    // The position is looked up on every call, so after a removal or replacement the same number
    // may mean another record. Out of range it would trip the assertion of at().
    QString id(int r) const { return m_pool->fileTransferIds().at(r); }
    // Stands in for a row at the view's origin, 40 pixels high as sizeHint() asks, so button
    // rectangles can be checked without showing anything.
    QStyleOptionViewItem rowOption(int width = 600) const
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 40);
        option.widget = m_view.get();
        return option;
    }
    // Names the buttons a row offers, in the order buttonRects() iterates over them and not from
    // left to right: "Remove|Repeat" comes out although the repeat button lies further left.
    QString buttons(int r) const
    {
        QStringList names;
        const auto rects = m_delegate->buttonRects(row(r), rowOption());
        for (auto it = rects.cbegin(); it != rects.cend(); ++it)
            names.append(Delegate::buttonToolTip(it.key()));
        return names.join(QLatin1Char('|'));
    }

private slots:
    void init()
    {
        m_window.reset(new Window());
        m_window->addRoom(1);
        m_view.reset(new QListView());
        m_pool = new FilesTransferInfoPool(m_window->model(), m_view.get());
        m_model = new ListModel(m_window->model(), m_pool, m_view.get());
        m_view->setModel(m_model);
        // A fixed 96 DPI at scale 1.0 makes the pixel positions expected below independent of the
        // screen the test runs on.
        m_delegate = new Delegate(DpiInfo(96, 96, 1.0), m_view.get());
        m_view->setItemDelegate(m_delegate);
    }

    void cleanup()
    {
        // The view goes first because its children, the pool and the list model, were built on the
        // window's model, which must outlive them.
        m_view.reset();
        m_window.reset();
    }

    void emptyPoolStillAnnounces()
    {
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        QCOMPARE(m_model->rowCount(), 0);
        const QString path = m_window->makeFile(QStringLiteral("x.txt"), 3);
        m_pool->addFiles(1, {path}, false);
        m_pool->removeTransferInfo(id(0));
        QCOMPARE(m_model->rowCount(), 0);
        // With the only record gone, row 0 is out of range like row -1. Data must come back
        // invalid and the record pointer null, not some leftover entry.
        QVERIFY(!m_model->data(row(0), Qt::DisplayRole).isValid());
        QVERIFY(m_model->fileTransferInfo(row(-1)) == nullptr);
    }

    void rolesOfEachStatus()
    {
        const QString queued = m_window->makeFile(QStringLiteral("queued.txt"), 3);
        const QString failed = m_window->makeFile(QStringLiteral("failed.txt"), 3);
        const QString missing = m_window->folder.filePath(QStringLiteral("missing.txt"));
        const QString terminated = m_window->makeFile(QStringLiteral("terminated.txt"), 3);
        // Rows 0 to 3 follow this order. The missing file fails by itself on adding; rows 1 and 3
        // get their status by hand, and their files stay on disk.
        m_pool->addFiles(1, {queued, failed, missing, terminated}, false);
        m_pool->updateTransferStatus(id(1), FileTransferInfo::Failed);
        m_pool->updateErrorString(id(1), QStringLiteral("File transfer error: 500"));
        m_pool->updateTransferStatus(id(3), FileTransferInfo::Terminated);
        const QString roomText = QStringLiteral("Room: ") + m_window->model()->roomPool()->roomByRoomId(1)->displayName();

        QCOMPARE(m_model->data(row(0), Qt::DisplayRole).toString(), QStringLiteral("queued.txt"));
        QVERIFY(m_model->data(row(0), Qt::DecorationRole).canConvert<QIcon>());
        QCOMPARE(m_model->data(row(0), Qt::ToolTipRole).toString(), roomText + QStringLiteral("\r\n") + queued);
        // A failed row's tip is the bare reason, without the room, the path or the "Failed: " that
        // the status text puts in front.
        QCOMPARE(m_model->data(row(1), Qt::ToolTipRole).toString(), QStringLiteral("File transfer error: 500"));
        QCOMPARE(m_model->data(row(2), Qt::ToolTipRole).toString(), QStringLiteral("File not found."));
        QCOMPARE(m_model->data(row(0), ListModel::RoomTextRole).toString(), roomText);
        QCOMPARE(m_model->data(row(0), ListModel::StatusTextRole).toString(), QStringLiteral("Queued"));
        QCOMPARE(m_model->data(row(0), ListModel::StatusColorRole).value<QColor>(),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(m_model->data(row(1), ListModel::StatusColorRole).value<QColor>(), QColor("#c23b22"));
        QCOMPARE(m_model->data(row(0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        // The background role follows the selection: the same row is white before this call and
        // has the palette's highlight colour after it.
        m_view->selectionModel()->select(row(0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(m_model->data(row(0), Qt::BackgroundRole).value<QColor>(),
                 QApplication::palette().color(QPalette::Highlight));
        QVERIFY(!m_model->data(row(0), 999).isValid());

        QCOMPARE(m_model->data(row(0), ListModel::TerminateImageRole).value<QImage>().size(), QSize(16, 16));
        QCOMPARE(buttons(0), QStringLiteral("Terminate"));
        // Repeat depends on the file as well as the status. Rows 1 and 2 have both failed, but
        // only row 1 still has a file to send again.
        QCOMPARE(buttons(1), QStringLiteral("Remove|Repeat"));
        QCOMPARE(buttons(2), QStringLiteral("Remove"));
        QCOMPARE(buttons(3), QStringLiteral("Remove|Repeat"));

        // A terminated record whose file went away turns Failed when asked for its repeat button.
        QFile::remove(terminated);
        QVERIFY(m_model->data(row(3), ListModel::RepeatImageRole).value<QImage>().isNull());
        // Read after the repeat image on purpose, since that request is what tested the file and
        // changed the status.
        QCOMPARE(m_model->data(row(3), ListModel::StatusTextRole).toString(), QStringLiteral("Failed: File not found."));

        // A finished upload shows no buttons, whatever its status.
        m_pool->updateTransferStatus(id(0), FileTransferInfo::Sending);
        m_pool->updateBytesToSend(id(0), 10);
        m_pool->updateBytesSent(id(0), 10);
        // 10 of 10 bytes make 100 percent while the status is still Sending, the moment between
        // the last byte and the Completed status.
        QCOMPARE(m_model->data(row(0), ListModel::ProgressRole).toInt(), 100);
        QCOMPARE(buttons(0), QString());

        // Its room gone, a record shows "Invalid Room" and its path alone.
        m_window->addRoom(5);
        const QString elsewhere = m_window->makeFile(QStringLiteral("elsewhere.txt"), 3);
        m_pool->addFiles(5, {elsewhere}, false);
        m_window->model()->roomPool()->deleteRoom(5);
        m_pool->addFiles(5, {elsewhere}, false); // queued again for the missing room
        // The first record for room 5 was still queued, so it left with the room. The one added
        // afterwards has an existing file and therefore stays, as the last row.
        const int last = m_model->rowCount() - 1;
        QCOMPARE(m_model->data(row(last), ListModel::RoomTextRole).toString(), QStringLiteral("Invalid Room"));
        QCOMPARE(m_model->data(row(last), Qt::ToolTipRole).toString(), elsewhere);
    }

    void buttonRectanglesAt96Dpi()
    {
        // The height of 40 is given even for an invalid index, so it does not depend on the
        // record; the width is taken from the option.
        QCOMPARE(m_delegate->sizeHint(rowOption(), QModelIndex()), QSize(600, 40));
        const QString queued = m_window->makeFile(QStringLiteral("q.txt"), 3);
        const QString failed = m_window->makeFile(QStringLiteral("f.txt"), 3);
        m_pool->addFiles(1, {queued, failed}, false);
        m_pool->updateTransferStatus(id(1), FileTransferInfo::Failed);
        const auto alone = m_delegate->buttonRects(row(0), rowOption());
        // 12 = (40 - 16) / 2 centres the button vertically. A single button is centred on x = 567,
        // and the pair below spans 543 to 591, which has the same middle.
        QCOMPARE(alone.value(Delegate::TerminateButton), QRect(QPoint(559, 12), QPoint(575, 28)));
        const auto pair = m_delegate->buttonRects(row(1), rowOption());
        QCOMPARE(pair.value(Delegate::RepeatButton), QRect(QPoint(543, 12), QPoint(559, 28)));
        QCOMPARE(pair.value(Delegate::RemoveButton), QRect(QPoint(575, 12), QPoint(591, 28)));
    }

    void centeredRect_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        // (40 - 16) / 2 = 12 is the top left and 12 + 16 = 28 the second corner. QRect counts both
        // corners as inside, so width() of such a rectangle says 17.
        QTest::newRow("even") << QRect(0, 0, 40, 40) << QSize(16, 16) << QRect(QPoint(12, 12), QPoint(28, 28));
        // An odd remainder is cut: 10 + (33 - 16) / 2 = 10 + 8 = 18 across and 5 + (21 - 16) / 2 =
        // 5 + 2 = 7 down.
        QTest::newRow("odd, offset") << QRect(10, 5, 33, 21) << QSize(16, 16) << QRect(QPoint(18, 7), QPoint(34, 23));
        // Nothing is clamped: (10 - 16) / 2 = -3, so the rectangle sticks out evenly on both
        // sides.
        QTest::newRow("larger than the area") << QRect(0, 0, 10, 10) << QSize(16, 16)
                                              << QRect(QPoint(-3, -3), QPoint(13, 13));
    }

    void centeredRect()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(Delegate::centeredRect(area, size), expected);
    }

    void progressImage_data()
    {
        QTest::addColumn<qint64>("progress");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QColor>("ringColor");
        QTest::newRow("below 0") << qint64(-1) << true << QColor();
        QTest::newRow("above 100") << qint64(101) << true << QColor();
        // Zero is a valid progress and still paints something. The invalid colour only skips the
        // test of the ring's colour.
        QTest::newRow("0") << qint64(0) << false << QColor();
        QTest::newRow("50") << qint64(50) << false << QColor("#7ea4b3");
        QTest::newRow("100") << qint64(100) << false << QColor("#218321");
    }

    void progressImage()
    {
        QFETCH(qint64, progress);
        QFETCH(bool, empty);
        QFETCH(QColor, ringColor);
        const QImage image = Delegate::progressImage(QSize(32, 32), progress);
        // An out-of-range progress keeps the requested size too; it gives a fully transparent
        // image, not a null one.
        QCOMPARE(image.size(), QSize(32, 32));
        int painted = 0;
        // Counts the pixels that are not fully transparent, each comparison adding 0 or 1.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                painted += qAlpha(image.pixel(x, y)) != 0;
        QCOMPARE(painted == 0, empty);
        if (ringColor.isValid()) {
            // The ring starts at six o'clock and runs counter-clockwise: the bottom is drawn.
            const QColor bottom = QColor::fromRgba(image.pixel(16, 30)).toRgb();
            // The tolerance leaves room for smoothed edges and still separates the two ring
            // colours: their red parts are 126 and 33, so no value lies within 40 of both.
            QVERIFY2(qAbs(bottom.red() - ringColor.red()) < 40 && qAbs(bottom.green() - ringColor.green()) < 40,
                     qPrintable(bottom.name()));
        }
    }

    void repaintDoesNotSetOffAnnouncements()
    {
        const QString gone = m_window->makeFile(QStringLiteral("gone.txt"), 3);
        m_pool->addFiles(1, {gone}, false);
        m_pool->updateTransferStatus(id(0), FileTransferInfo::Terminated);
        QFile::remove(gone);
        m_view->resize(600, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // The first painting finds the file gone and turns the record Failed, which is a real
        // change and may be announced. The spy is created only after that, to count what further
        // paintings cause.
        m_view->repaint();
        QCoreApplication::processEvents();
        QSignalSpy updates(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        for (int i = 0; i < 5; ++i) {
            m_view->repaint();
            QCoreApplication::processEvents();
        }
        // Painting tests the file again each time. If an unchanged result were announced, a paint
        // could ask for the next one and the list would never come to rest.
        QCOMPARE(updates.size(), 0);
        // The test never calls checkFile(), so this text shows that painting did reach the file
        // test.
        QCOMPARE(m_pool->fileTransferInfo(id(0))->currentStatusString(), QStringLiteral("Failed: File not found."));
    }

    void toolTipsOfButtonsAndRows()
    {
        const QString path = m_window->makeFile(QStringLiteral("tip.txt"), 3);
        m_pool->addFiles(1, {path}, false);
        m_view->resize(600, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QStyleOptionViewItem option;
        // The row's real place in the shown view is used here, not rowOption(), because the event
        // positions have to match what is on screen.
        option.rect = m_view->visualRect(row(0));
        option.widget = m_view.get();
        const QRect terminate = m_delegate->buttonRects(row(0), option).value(Delegate::TerminateButton);
        QCursor::setPos(m_view->mapToGlobal(terminate.center()));
        QHelpEvent overButton(QEvent::ToolTip, terminate.center(), m_view->mapToGlobal(terminate.center()));
        // The return value is false over a button although its tip does appear, so the text shown
        // is what has to be checked.
        QVERIFY(!m_delegate->helpEvent(&overButton, m_view.get(), option, row(0)));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Terminate"));
        QToolTip::hideText();
        // x = 100 is far left of the button, so the row's own tip is due. It starts with the room,
        // hence only its end is compared with the path.
        QCursor::setPos(m_view->mapToGlobal(QPoint(100, option.rect.center().y())));
        QHelpEvent overRow(QEvent::ToolTip, QPoint(100, 20), m_view->mapToGlobal(QPoint(100, 20)));
        m_delegate->helpEvent(&overRow, m_view.get(), option, row(0));
        QTRY_VERIFY(QToolTip::text().endsWith(path));
    }

    // A room name and a server's reason of any length: a row paints in the
    // time of what it shows, not of its whole text.
    void longRoomNameAndReasonPaintInTimeOfTheirShownPart()
    {
        for (int factor : {1, 8}) {
            // 64 << 10 is 65536 characters for factor 1 and 524288 for factor 8. The same text
            // serves as room name and as error, so both long texts of a row are covered.
            const QString text(factor * (64 << 10), QLatin1Char('n'));
            m_window->model()->roomPool()->createOrUpdateRoom(10 + factor, RoomRelationType::Talker, text, QString(),
                                                              RoomStatus::Regular, kRoomKey, true);
            m_pool->addFiles(10 + factor, {m_window->makeFile(QStringLiteral("f%1.txt").arg(factor), 3)}, false);
            // New records go to the end, so factor 1 becomes row 0 and factor 8 row 1; the
            // measuring code below relies on that.
            const QString added = m_pool->fileTransferIds().last();
            m_pool->updateTransferStatus(added, FileTransferInfo::Failed);
            m_pool->updateErrorString(added, text);
        }
        m_view->resize(600, 200);
        QImage image(m_view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // About 1 when cut, 8 or more when laid out whole.
        constexpr double bound = 3.0;
        // Comparing two rows with each other, not with a time limit, keeps the result independent
        // of the machine's speed.
        const double ratio = growth_ratio::overEightfoldInput(
            [&](int factor) {
                const QRect rowRect = m_view->visualRect(row(factor == 1 ? 0 : 1));
                // Limited to one row's rectangle, so the cost of the other row does not enter the
                // measurement.
                m_view->viewport()->render(&image, QPoint(), QRegion(rowRect));
            },
            bound);
        QVERIFY2(ratio < bound, qPrintable(QString::number(ratio)));
    }

    void rowTipsShowRoomNamesAndErrorsAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // A row's tip names its room; a failed row's tip may carry the server's
    // reason phrase.
    void rowTipsShowRoomNamesAndErrorsAsTyped()
    {
        QFETCH(QString, text);
        m_window->model()->roomPool()->createOrUpdateRoom(2, RoomRelationType::Talker, text, QString(),
                                                          RoomStatus::Regular, kRoomKey, true);
        const QString queued = m_window->makeFile(QStringLiteral("queued.txt"), 3);
        const QString failed = m_window->makeFile(QStringLiteral("failed.txt"), 3);
        m_pool->addFiles(2, {queued, failed}, false);
        m_pool->updateTransferStatus(id(1), FileTransferInfo::Failed);
        // The outside text reaches the tip by two ways: row 0 shows it as the room name, row 1 as
        // part of the error, since a failed row's tip leaves out the room.
        m_pool->updateErrorString(id(1), QStringLiteral("File transfer error: ") + text);
        m_view->resize(600, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        for (int r : {0, 1}) {
            const QString expected = m_model->data(row(r), Qt::ToolTipRole).toString();
            // Makes sure the model's tip really holds the text; without it the comparison below
            // could pass on a tip that lacks it.
            QVERIFY2(expected.contains(text), qPrintable(expected));
            QCursor::setPos(m_view->viewport()->mapToGlobal(m_view->visualRect(row(r)).center()));
            const QString tip = plain_tips::itemTip(m_view.get(), row(r));
            // Qt shows a tip that looks like markup as rich text, so a name with tags in it could
            // come out altered. The check therefore asks how the tip will read, not whether the
            // two strings are equal.
            QVERIFY2(plain_tips::showsAsTyped(tip, expected), plain_tips::describe(tip, expected).constData());
        }
        // Tips belong to the application and not to the view, so one left open could still be
        // there for the next data row.
        QToolTip::hideText();
    }
};

OC_TEST_MAIN(tst_FilesTransferListView)
#include "tst_FilesTransferListView.moc"
