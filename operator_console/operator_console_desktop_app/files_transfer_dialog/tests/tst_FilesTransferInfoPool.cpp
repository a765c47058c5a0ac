/*
 * Drives the pool of file uploads through its whole record life, against a real model with rooms
 * and real files on disk. Paths handed to addFiles() become records. Status, byte and error
 * updates then move those records along, and the tests read the outcome back through the ids, the
 * status texts and the list-updated signal. They pin down when a record stays, is replaced or
 * leaves the list, and when a file flagged at adding is deleted with its record. File deletion has
 * two routes, a delayed one through the event loop and a direct one in the pool's destructor, and
 * the tests tell them apart.
 */
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include "model_core/Model.h"
#include "model_core/RoomPool.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FileTransferInfo;

namespace tst_files_transfer_info_pool_cpp {

// Gives an empty path when the file can't be opened or sized. WriteOnly truncates, so reusing a
// name, as fileCheck() does with sized.bin on every row, starts from an empty file. resize() then
// sets the length without the test having to supply any content, which keeps the 150 MB row cheap.
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

} // namespace tst_files_transfer_info_pool_cpp

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// one starts with a new model, an empty pool and rooms 1 and 2. The temporary folder alone is
// shared by the whole run, which is why the tests use distinct file names.
class tst_FilesTransferInfoPool : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Model* m_model = nullptr;
    FilesTransferInfoPool* m_pool = nullptr;

    void addRoom(qint64 roomId)
    {
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("r"), QString(),
                                                RoomStatus::Regular, QStringLiteral("k"), true);
    }
    // Finds a record by path alone and returns the first match, so it suits tests where a path is
    // queued for one room. Null means the record has left the list; callers that dereference the
    // result at once rely on it still being there.
    FileTransferInfo* only(const QString& path) const
    {
        for (const QString& id : m_pool->fileTransferIds()) {
            if (m_pool->fileTransferInfo(id)->filePath() == path)
                return m_pool->fileTransferInfo(id);
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_model = new Model();
        // The model is passed a second time as the parent: cleanup() deletes the model alone and
        // the pool goes with it.
        m_pool = new FilesTransferInfoPool(m_model, m_model);
        addRoom(1);
        addRoom(2);
    }

    void cleanup() { delete m_model; }

    void recordsKeepTheOrderOfAddingAndHaveShortHexIds()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        QStringList paths;
        for (int i = 0; i < 20; ++i)
            paths.append(makeFile(m_dir, QStringLiteral("f%1.txt").arg(i), 3));
        // The spy starts after the files are made and before the single addFiles() call, so its
        // count shows that twenty files bring one announcement, not twenty.
        QSignalSpy updated(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        m_pool->addFiles(1, paths, false);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(m_pool->fileTransferIds().size(), 20);
        // Ids look random, so a list sorted by id instead of by adding would almost surely fail
        // one of these twenty comparisons.
        for (int i = 0; i < 20; ++i) {
            const FileTransferInfo* info = m_pool->fileTransferInfo(m_pool->fileTransferIds().at(i));
            QCOMPARE(info->filePath(), paths.at(i));
            QCOMPARE(info->fileName(), QStringLiteral("f%1.txt").arg(i));
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{12}$")).match(info->fileTransferId()).hasMatch());
            QCOMPARE(info->fileTransferStatus(), FileTransferInfo::Queued);
        }
        QCOMPARE(m_pool->firstQueuedFileTransferInfo()->filePath(), paths.first());
    }

    void duplicateRuleKeepsOneQueuedRecordPerRoomAndPath()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString path = makeFile(m_dir, QStringLiteral("dup.txt"), 5);
        m_pool->addFiles(1, {path}, false);
        const QString firstId = m_pool->fileTransferIds().first();
        m_pool->addFiles(1, {path}, false);
        QCOMPARE(m_pool->fileTransferIds(), QStringList{firstId});
        m_pool->updateTransferStatus(firstId, FileTransferInfo::Sending);
        // A record that is being sent blocks a second one just as a queued one does.
        m_pool->addFiles(1, {path}, false);
        QCOMPARE(m_pool->fileTransferIds(), QStringList{firstId});

        // Another room: a record of its own.
        m_pool->addFiles(2, {path}, false);
        QCOMPARE(m_pool->fileTransferIds().size(), 2);

        // A failed or terminated record is replaced by a new one.
        m_pool->updateTransferStatus(firstId, FileTransferInfo::Terminated);
        m_pool->addFiles(1, {path}, false);
        // Still two: the terminated record went out as the new one came in. The new one stands
        // last, behind room 2's record, so a replacement does not inherit the old position.
        QCOMPARE(m_pool->fileTransferIds().size(), 2);
        QVERIFY(!m_pool->fileTransferIds().contains(firstId));
        QCOMPARE(m_pool->fileTransferInfo(m_pool->fileTransferIds().last())->roomId(), 1);
    }

    void fileCheck_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty") << qint64(0) << true << "Queued";
        // 100 * 1024 * 1024 = 104857600, and the limit itself is still accepted. One byte more is
        // refused, although its size in the message also reads 100MB because the text keeps three
        // digits.
        QTest::newRow("exactly the limit") << qint64(104857600) << true << "Queued";
        QTest::newRow("one byte more") << qint64(104857601) << true
                                       << "Failed: File too long: 100MB. File length should not exceed 100MB.";
        QTest::newRow("150 MB") << qint64(157286400) << true
                                << "Failed: File too long: 150MB. File length should not exceed 100MB.";
        QTest::newRow("missing") << qint64(0) << false << "Failed: File not found.";
    }

    void fileCheck()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        QFETCH(qint64, size);
        QFETCH(bool, exists);
        QFETCH(QString, status);
        const QString path = exists ? makeFile(m_dir, QStringLiteral("sized.bin"), size) : m_dir.filePath("none");
        m_pool->addFiles(1, {path}, false);
        // The text is already final here, without any call to checkFile(): addFiles() tests the
        // file itself.
        QCOMPARE(only(path)->currentStatusString(), status);
        QCOMPARE(m_pool->checkFile(only(path)->fileTransferId()), status == QLatin1String("Queued"));
        // An unknown id counts as a failed check.
        QVERIFY(!m_pool->checkFile(QStringLiteral("unknown")));
    }

    void failedRecordOfAMissingRoomLeavesAtOnce()
    {
        // Room 9 is never created and the file does not exist. Compare
        // roomDeletionDropsQueuedAndTerminatedButKeepsFailed(), where a record that failed while
        // its room existed outlives the room.
        m_pool->addFiles(9, {m_dir.filePath("nothing-here")}, false);
        QVERIFY(m_pool->fileTransferIds().isEmpty());
    }

    void statusTextsAndProgress()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString path = makeFile(m_dir, QStringLiteral("p.txt"), 10);
        m_pool->addFiles(1, {path}, false);
        FileTransferInfo* info = only(path);
        const QString id = info->fileTransferId();
        m_pool->updateTransferStatus(id, FileTransferInfo::Sending);
        m_pool->updateBytesSent(id, 1536);
        // With a total of 0 the percentage has to be 0 rather than a division by zero.
        QCOMPARE(info->progressPercent(), 0); // total still unknown
        QCOMPARE(m_pool->sendingProgressPercent(), 0);
        m_pool->updateBytesToSend(id, 10540);
        // 1536 / 1024 = 1.50 and 10540 / 1024 = 10.29, shown as 10.2: three digits, cut and not
        // rounded. The percentage is cut too, as 1536 * 100 / 10540 = 14.57 gives 14.
        QCOMPARE(info->currentStatusString(), QStringLiteral("Sent 1.50KB of 10.2KB"));
        QCOMPARE(info->progressPercent(), 14);
        m_pool->updateBytesSent(id, 0); // ignored
        m_pool->updateBytesToSend(id, -1);
        QCOMPARE(info->bytesSent(), 1536);
        QCOMPARE(info->bytesToSend(), 10540);
        QCOMPARE(m_pool->sendingCount(), 1);
        // With a single upload under way the overall figure equals that record's own. Once it is
        // terminated nothing is being sent and the figure falls back to 0, though the record keeps
        // its byte counts.
        QCOMPARE(m_pool->sendingProgressPercent(), 14);

        m_pool->updateTransferStatus(id, FileTransferInfo::Terminated);
        QCOMPARE(info->currentStatusString(), QStringLiteral("Terminated"));
        QCOMPARE(m_pool->sendingProgressPercent(), 0);
        m_pool->updateTransferStatus(id, FileTransferInfo::Failed);
        m_pool->updateErrorString(id, QStringLiteral("boom"));
        QCOMPARE(info->currentStatusString(), QStringLiteral("Failed: boom"));
        {
            // The inner scope ends this capture before the next one begins, so each check sees its
            // own messages.
            MessageCapture capture;
            // 7: no status, yet within what the enumeration can hold.
            info->setFileTransferStatus(FileTransferInfo::FileTransferStatus(7));
            QCOMPARE(info->currentStatusString(), QStringLiteral("Unknown"));
            QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Unhandled m_fileTransferStatus: 7")));
        }
        MessageCapture capture;
        // An unknown id is reported as a critical message and otherwise has no effect.
        m_pool->updateTransferStatus(QStringLiteral("nope"), FileTransferInfo::Queued);
        QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("FileTransferInfo is null.")));
    }

    void completedLeavesAndFlaggedFilesAreDeletedAfterTheirRecord()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString kept = makeFile(m_dir, QStringLiteral("kept.txt"), 4);
        const QString flagged = makeFile(m_dir, QStringLiteral("flagged.png"), 4);
        m_pool->addFiles(1, {kept}, false);
        m_pool->addFiles(1, {flagged}, true);
        FileTransferInfo* flaggedInfo = only(flagged);
        m_pool->updateTransferStatus(only(kept)->fileTransferId(), FileTransferInfo::Completed);
        m_pool->updateTransferStatus(flaggedInfo->fileTransferId(), FileTransferInfo::Failed);
        // Completed took its record out at once, while Failed leaves the other one listed until it
        // is removed.
        QCOMPARE(m_pool->fileTransferIds().size(), 1);
        // A failed upload of a flagged file removed by the operator deletes it too.
        m_pool->removeTransferInfo(flaggedInfo->fileTransferId());
        QVERIFY(m_pool->fileTransferIds().isEmpty());
        QVERIFY(QFile::exists(flagged)); // the record is still valid for a moment
        // QTRY_VERIFY runs the event loop, which lets the delayed deletion of the record happen;
        // the file goes with it. A plain QVERIFY would look too early.
        QTRY_VERIFY(!QFile::exists(flagged));
        QVERIFY(QFile::exists(kept));
    }

    void poolDestructionDeletesFlaggedFiles()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString flagged = makeFile(m_dir, QStringLiteral("gone-with-pool.png"), 4);
        m_pool->addFiles(1, {flagged}, true);
        // A QObject leaves its parent's list of children when deleted, so cleanup() can still
        // delete the model without freeing the pool twice.
        delete m_pool;
        QVERIFY(!QFile::exists(flagged));
    }

    // A record taken out just before the pool goes (its delayed deletion not
    // come yet) is freed with the pool, and its flagged file removed.
    void poolDestructionDeletesRecordsTakenOutJustBefore_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("completed") << int(FileTransferInfo::Completed);
        QTest::newRow("removed after failing") << int(FileTransferInfo::Failed);
    }

    void poolDestructionDeletesRecordsTakenOutJustBefore()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        QFETCH(int, status);
        const QString flagged = makeFile(m_dir, QStringLiteral("taken-out.png"), 4);
        m_pool->addFiles(1, {flagged}, true);
        const QString id = only(flagged)->fileTransferId();
        m_pool->updateTransferStatus(id, FileTransferInfo::FileTransferStatus(status));
        // In the "completed" row the record has already left with the status change, so this call
        // meets an id the pool no longer lists. In the other row this call is what takes it out.
        m_pool->removeTransferInfo(id);
        QVERIFY(m_pool->fileTransferIds().isEmpty());
        QVERIFY(QFile::exists(flagged));
        delete m_pool;
        m_pool = nullptr;
        // No event loop has run since the record was taken out, so the destructor itself must have
        // freed it. QTRY_VERIFY here would hide a deletion that came late.
        QVERIFY(!QFile::exists(flagged));
    }

    void roomDeletionDropsQueuedAndTerminatedButKeepsFailed()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString queued = makeFile(m_dir, QStringLiteral("q.txt"), 1);
        const QString terminated = makeFile(m_dir, QStringLiteral("t.txt"), 1);
        const QString sending = makeFile(m_dir, QStringLiteral("s.txt"), 1);
        const QString otherRoom = makeFile(m_dir, QStringLiteral("o.txt"), 1);
        // The missing file makes the fourth record fail on adding, which provides the Failed case
        // without a status call.
        m_pool->addFiles(1, {queued, terminated, sending, m_dir.filePath("missing")}, false);
        m_pool->addFiles(2, {otherRoom}, false);
        m_pool->updateTransferStatus(only(terminated)->fileTransferId(), FileTransferInfo::Terminated);
        m_pool->updateTransferStatus(only(sending)->fileTransferId(), FileTransferInfo::Sending);
        m_model->roomPool()->deleteRoom(1);
        QVERIFY(only(queued) == nullptr);
        QVERIFY(only(terminated) == nullptr);
        QVERIFY(only(sending) != nullptr); // ended by the manager
        QCOMPARE(only(m_dir.filePath("missing"))->fileTransferStatus(), FileTransferInfo::Failed);
        QVERIFY(only(otherRoom) != nullptr);
    }

    void onlyRealChangesAreAnnounced()
    {
        using namespace tst_files_transfer_info_pool_cpp;
        const QString path = makeFile(m_dir, QStringLiteral("quiet.txt"), 1);
        m_pool->addFiles(1, {path}, false);
        const QString id = only(path)->fileTransferId();
        QSignalSpy updated(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        // The record is already Queued and has no error text, so neither call changes anything or
        // announces it.
        m_pool->updateTransferStatus(id, FileTransferInfo::Queued);
        m_pool->updateErrorString(id, QString());
        QCOMPARE(updated.size(), 0);
        m_pool->updateBytesSent(id, 5);
        m_pool->updateBytesSent(id, 5);
        QCOMPARE(updated.size(), 1);

        // A failed record whose file keeps failing the test stays quiet.
        QFile::remove(path);
        QVERIFY(!m_pool->checkFile(id));
        // One announcement from the bytes plus two from the first failing check, which changes
        // both the status and the error text. The second check finds the same values and adds
        // none.
        QCOMPARE(updated.size(), 3);
        QVERIFY(!m_pool->checkFile(id));
        QCOMPARE(updated.size(), 3);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included after it.
OC_TEST_MAIN(tst_FilesTransferInfoPool)
#include "tst_FilesTransferInfoPool.moc"
