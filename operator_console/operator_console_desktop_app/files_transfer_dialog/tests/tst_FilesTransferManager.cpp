#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferManager.h"
#include "files_transfer_dialog/impl/UploadRequest.h"

#include "FilesTransferFixture.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include "model_core/Room.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace files_transfer_test;
using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FilesTransferManager;
using files_transfer_dialog_impl::FileTransferInfo;
using files_transfer_dialog_impl::UploadRequest;

namespace tst_files_transfer_manager_cpp {

// Hashes the file from disk through the device, without loading it whole into a QByteArray first.
// A file that cannot be opened gives an empty array, which matches no real SHA-256 value, so a
// comparison with a received hash fails.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace tst_files_transfer_manager_cpp

class tst_FilesTransferManager : public QObject
{
    Q_OBJECT

private:
    // The window's network keeps a plain pointer to this server, so the server is built before the
    // window and destroyed after it.
    std::unique_ptr<ChatServerStandIn> m_server;
    std::unique_ptr<Window> m_window;
    // Both plain pointers are set anew by init() and not cleared by cleanup(), so they are good
    // only while a test runs.
    FilesTransferInfoPool* m_pool = nullptr;
    FilesTransferManager* m_manager = nullptr;

    // Looks a record up by its file path with a linear walk over the ids. If the same path was
    // added twice, the first id in the pool's order wins. The result is null once the record has
    // left the pool, so look it up again after the event loop has run instead of keeping the
    // pointer.
    FileTransferInfo* infoOf(const QString& path) const
    {
        for (const QString& id : m_pool->fileTransferIds()) {
            if (m_pool->fileTransferInfo(id)->filePath() == path)
                return m_pool->fileTransferInfo(id);
        }
        return nullptr;
    }
    // Gives a fixed text for a missing record, so that a status comparison fails with a readable
    // message instead of dereferencing null.
    QString statusOf(const QString& path) const
    {
        const FileTransferInfo* info = infoOf(path);
        return info ? info->currentStatusString() : QStringLiteral("(gone)");
    }
    // Names in the order the server lists its uploads. The tests count on uploads whose answer is
    // still held being in this list, and on those the client has since terminated or removed
    // staying in it.
    QStringList uploadedNames() const
    {
        QStringList names;
        for (const ReceivedUpload& upload : m_server->uploads())
            names.append(QString::fromUtf8(upload.fileRawName()));
        return names;
    }
    // Two uploads run side by side: their requests may arrive in either order.
    QStringList sortedUploadedNames() const
    {
        QStringList names = uploadedNames();
        names.sort();
        return names;
    }

private slots:
    // A fresh server for each test: an upload of the previous test still on
    // its way must not arrive in the next one (and be held or counted there).
    void init()
    {
        m_server.reset(new ChatServerStandIn());
        QVERIFY(m_server->isListening());
        m_window.reset(new Window());
        m_window->network()->server = m_server.get();
        m_window->addRoom(1);
        m_pool = new FilesTransferInfoPool(m_window->model(), m_window->context.get());
        m_manager = new FilesTransferManager(m_window->context.get(), m_pool, m_window->context.get());
    }

    // The window goes first because its network still points at the server.
    void cleanup()
    {
        m_window.reset();
        m_server.reset();
    }

    // The expected names show what must be escaped in the quoted filename: a double quote becomes
    // %22, CR becomes %0D and LF becomes %0A, while other characters go as raw UTF-8. Unescaped,
    // the "line break" row would end the header line and turn the rest of the file name into a
    // header of its own.
    void wireFormat_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("sentName");
        QTest::newRow("plain") << "report.txt" << QByteArray("report.txt");
        QTest::newRow("quote") << "say \"hi\".txt" << QByteArray("say %22hi%22.txt");
        QTest::newRow("line break") << "a\r\nContent-Type: x.txt" << QByteArray("a%0D%0AContent-Type: x.txt");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße 文件.txt") << QString::fromUtf8("Grüße 文件.txt").toUtf8();
    }

    // Checks one whole request: keys, query, headers and multipart body. The comparisons are
    // exact, down to the order of the query items and of the part headers, so reordering them in
    // the request breaks this test even where a server would not care.
    void wireFormat()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, sentName);
        const QString path = m_window->makeFile(fileName, 70000, 'z');
        QVERIFY(!path.isEmpty());
        // Taken before the send, so that the client's timestamp must lie between this moment and
        // the later check.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        m_manager->sendFilesToRoom(1, {path}, true);
        // Must be read before the event loop runs: the record leaves the pool on completion, and
        // the id is needed later to compare with "ftid".
        const QString id = m_pool->fileTransferIds().value(0);
        QTRY_COMPARE(m_server->uploads().size(), 1);
        QTRY_VERIFY(m_pool->fileTransferIds().isEmpty()); // completed
        QTRY_VERIFY(!QFile::exists(path)); // and flagged for deletion

        const ReceivedUpload upload = m_server->uploads().first();
        QCOMPARE(upload.firstKey, kModelKey);
        QCOMPARE(upload.secondKey, kRoomKey);
        QStringList keys;
        for (const auto& item : upload.queryItems)
            keys.append(item.first);
        QCOMPARE(keys, (QStringList{"ftid", "connectionId", "clientTimestamp"}));
        QCOMPARE(upload.queryValue("ftid"), id);
        QCOMPARE(upload.queryValue("connectionId"), kConnectionId);
        const qint64 timestamp = upload.queryValue("clientTimestamp").toLongLong();
        QVERIFY(timestamp >= before && timestamp <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(m_server->uploadRequests().first().header("Connection"), QByteArray("close"));
        QCOMPARE(m_server->uploadRequests().first().header("Cache-Control"), QByteArray("no-cache"));
        QVERIFY(m_server->uploadRequests().first().header("Content-Type").startsWith("multipart/form-data; boundary="));

        QVERIFY(upload.multipartComplete);
        QCOMPARE(upload.parts.size(), 2);
        const auto& nickName = upload.parts.at(0);
        QCOMPARE(nickName.headers, (QList<QPair<QByteArray, QByteArray>>{{"Content-Disposition", "form-data; name=\"nickname\""}}));
        QCOMPARE(nickName.content, kNickName.toUtf8());
        const auto& file = upload.parts.at(1);
        QCOMPARE(file.headers, (QList<QPair<QByteArray, QByteArray>>{{"Content-Type", "application/octet-stream"}, {"Content-Disposition", "form-data; name=\"ft.file-1\"; filename=\"" + sentName + "\";"}}));
        QCOMPARE(file.size, 70000);
        QCOMPARE(file.sha256, QCryptographicHash::hash(QByteArray(70000, 'z'), QCryptographicHash::Sha256));
    }

    // With the answers held, uploads stay in flight until released, which makes the limit of two
    // visible. The expected course is f0 and f1, then f2 and f3, then f4 alone.
    void fiveFilesGoTwoAtATimeInTheOrderAdded()
    {
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
        QStringList paths;
        // The sizes differ by one byte each, from 1000 to 1004.
        for (int i = 0; i < 5; ++i)
            paths.append(m_window->makeFile(QStringLiteral("f%1.bin").arg(i), 1000 + i));
        m_manager->sendFilesToRoom(1, paths, false);
        // Checked before any event is processed: the two slots are filled within the
        // sendFilesToRoom() call itself.
        QCOMPARE(m_pool->sendingCount(), 2);
        QTRY_COMPARE(m_server->heldUploadCount(), 2);
        QTRY_COMPARE(sortedUploadedNames(), (QStringList{"f0.bin", "f1.bin"}));
        QCOMPARE(statusOf(paths.at(2)), QStringLiteral("Queued"));

        // Released two at a time until all five went through: never more
        // than two at once, and each one starts only when an earlier one ends.
        while (uploadedNames().size() < 5 || m_server->heldUploadCount() > 0) {
            QVERIFY(m_server->heldUploadCount() <= 2);
            QVERIFY(m_pool->sendingCount() <= 2);
            m_server->releaseHeldUploads();
            // Passes as soon as one more upload is held, so a round may release just one. The
            // second condition covers the end, when all five names are in and nothing may be left
            // to hold.
            QTRY_VERIFY_WITH_TIMEOUT(m_server->heldUploadCount() > 0 || uploadedNames().size() == 5, 30000);
        }
        QTRY_VERIFY(m_pool->fileTransferIds().isEmpty());
        QCOMPARE(sortedUploadedNames(), (QStringList{"f0.bin", "f1.bin", "f2.bin", "f3.bin", "f4.bin"}));
    }

    // Tries the limit itself and one byte more. The oversized file comes first in the list, so the
    // test also shows that its refusal does not keep the next file from starting.
    void sizeLimit()
    {
        const QString limit = m_window->makeFile(QStringLiteral("limit.bin"), FilesTransferInfoPool::MaxFileSize);
        const QString over = m_window->makeFile(QStringLiteral("over.bin"), FilesTransferInfoPool::MaxFileSize + 1);
        m_manager->sendFilesToRoom(1, {over, limit}, false);
        // One byte over the limit still prints as 100MB, which is why the message names the same
        // figure twice.
        QCOMPARE(statusOf(over),
                 QStringLiteral("Failed: File too long: 100MB. File length should not exceed 100MB."));
        // The file at the limit goes out whole.
        QCOMPARE(infoOf(limit)->fileTransferStatus(), FileTransferInfo::Sending);
        QTRY_VERIFY_WITH_TIMEOUT(infoOf(limit)->bytesSent() > 0, 20000);
        QCOMPARE(infoOf(limit)->bytesToSend(), qint64(FilesTransferInfoPool::MaxFileSize));
        // Stopped once bytes are seen moving, so the test need not push the full limit through.
        m_manager->terminateTransfer(infoOf(limit)->fileTransferId());
        QCOMPARE(statusOf(limit), QStringLiteral("Terminated"));
    }

    // Each row names a condition that the test sets up by hand and the exact status text it must
    // leave on the record.
    void failuresBeforeSending_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("status");
        QTest::newRow("missing file") << "missing"
                                      << "Failed: File not found.";
        QTest::newRow("empty model key") << "model key"
                                         << "Failed: Cannot transfer file. Invite a visitor first.";
        QTest::newRow("empty room key") << "room key"
                                        << "Failed: Cannot transfer file. Invite a visitor first.";
        QTest::newRow("no chat server") << "server"
                                        << "Failed: NetworkProfile is not ready.";
        QTest::newRow("unopenable") << "unopenable"
                                    << "Failed: Cannot open file for reading.";
    }

    // Each failure leaves its record for "Repeat" and holds up nothing else.
    void failuresBeforeSending()
    {
        QFETCH(QString, what);
        QFETCH(QString, status);
        QString path = m_window->makeFile(QStringLiteral("bad.bin"), 10);
        qint64 roomId = 1;
        if (what == QLatin1String("missing")) {
            QFile::remove(path);
        } else if (what == QLatin1String("model key")) {
            // Loads the state with an empty model key. Room 1 is added again afterwards, so that
            // the send has a room to go to and the empty key is what refuses it.
            m_window->model()->onStartOperatorConsoleStateLoading(1, 2, kNickName, QString(), false);
            m_window->addRoom(1);
        } else if (what == QLatin1String("room key")) {
            // Only room 2 gets the empty key. Room 1 keeps a working one, so good.bin can still go
            // out in this row.
            m_window->addRoom(2, QString());
            roomId = 2;
        } else if (what == QLatin1String("server")) {
            m_window->network()->server = nullptr;
        } else {
            QFile::remove(path);
            QVERIFY(QDir(m_window->folder.path()).mkdir(QStringLiteral("bad.bin"))); // a folder cannot be read
        }
        const QString good = m_window->makeFile(QStringLiteral("good.bin"), 10);
        MessageCapture capture;
        // The bad file is sent first, so a failure that kept its slot or stopped the queue would
        // show on good.bin.
        m_manager->sendFilesToRoom(roomId, {path}, false);
        m_manager->sendFilesToRoom(1, {good}, false);
        // No event loop has run yet, so the failure has to be recorded during the send call.
        QCOMPARE(statusOf(path), status);
        if (what == QLatin1String("server"))
            QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("NetworkProfile is not ready.")));
        // The other two rows take away the model key or the server, which room 1 needs as well, so
        // good.bin cannot be expected to arrive there.
        if (what == QLatin1String("missing") || what == QLatin1String("room key") || what == QLatin1String("unopenable"))
            QTRY_COMPARE(uploadedNames(), QStringList{"good.bin"});
    }

    // Only a regular file whose size tells what it holds goes out; a device,
    // a FIFO (which would wait for a writer), a kernel file that says 0
    // bytes and a folder are refused at once, and hold up nothing else.
    void onlyRegularFilesOfKnownSizeAreSent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("sentBytes"); // -1: refused
        QTest::newRow("regular") << "regular" << qint64(1000);
        QTest::newRow("empty") << "empty" << qint64(0);
        QTest::newRow("/dev/zero") << "/dev/zero" << qint64(-1);
        QTest::newRow("FIFO") << "fifo" << qint64(-1);
        QTest::newRow("/proc file") << "/proc/self/status" << qint64(-1);
        QTest::newRow("folder") << "folder" << qint64(-1);
    }

    // Sends the file under test and then a plain one. A refused kind must fail at once and let
    // good.bin through; an accepted kind must arrive with its exact size and content.
    void onlyRegularFilesOfKnownSizeAreSent()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, sentBytes);
        // For "/dev/zero" and "/proc/self/status" the kind is itself the path; the other kinds
        // replace it below.
        QString path = kind;
        if (kind == QLatin1String("regular")) {
            path = m_window->makeFile(QStringLiteral("regular.bin"), 1000, 'r');
        } else if (kind == QLatin1String("empty")) {
            path = m_window->makeFile(QStringLiteral("empty.bin"), 0);
        } else if (kind == QLatin1String("fifo")) {
            path = m_window->folder.filePath(QStringLiteral("fifo"));
            // Nothing ever opens the writing end, so a blocking open for reading would hang the
            // test here instead of failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            path = m_window->folder.filePath(QStringLiteral("folder"));
            QVERIFY(QDir().mkdir(path));
        }
        const QString good = m_window->makeFile(QStringLiteral("good.bin"), 10);
        m_manager->sendFilesToRoom(1, {path}, false);
        m_manager->sendFilesToRoom(1, {good}, false);
        if (sentBytes < 0) {
            QCOMPARE(statusOf(path), QStringLiteral("Failed: Cannot open file for reading."));
            QTRY_COMPARE(uploadedNames(), QStringList{"good.bin"});
            return;
        }
        QTRY_COMPARE(m_server->uploads().size(), 2);
        QTRY_COMPARE(m_pool->fileTransferIds().size(), 0); // both completed
        QStringList sent;
        for (const ReceivedUpload& upload : m_server->uploads()) {
            // The two uploads may arrive in either order, so the one under test is found by name.
            if (QString::fromUtf8(upload.fileRawName()) != QFileInfo(path).fileName())
                continue;
            sent.append(path);
            QVERIFY(upload.multipartComplete);
            QCOMPARE(upload.fileSize(), sentBytes);
            // In the "empty" row the array has length 0, so this is the hash of no input at all.
            QCOMPARE(upload.fileSha256(),
                     QCryptographicHash::hash(QByteArray(int(sentBytes), 'r'), QCryptographicHash::Sha256));
        }
        // Proves that exactly one upload matched. Without it, a loop that skipped both uploads
        // would pass with nothing checked.
        QCOMPARE(sent, QStringList{path});
    }

    // The error shown to the operator must name the HTTP status, but neither it nor the log may
    // carry the keys or the connection id.
    void httpErrorFailsWithoutShowingSecrets()
    {
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Status, 500);
        const QString path = m_window->makeFile(QStringLiteral("e.bin"), 100);
        // Starts before the send so that messages logged while the request is being set up are
        // searched too.
        MessageCapture capture;
        m_manager->sendFilesToRoom(1, {path}, false);
        QTRY_COMPARE(infoOf(path)->fileTransferStatus(), FileTransferInfo::Failed);
        const QString error = infoOf(path)->errorString();
        QVERIFY2(error.startsWith(QStringLiteral("File transfer error: ")) && error.contains(QStringLiteral("500")),
                 qPrintable(error));
        // A URL carries the key in percent-encoded form, which a search for the plain text could
        // miss.
        const QString encodedModelKey = QString::fromLatin1(QUrl::toPercentEncoding(kModelKey));
        for (const QString& secret : {kModelKey, encodedModelKey, kRoomKey, kConnectionId}) {
            QVERIFY2(!error.contains(secret), qPrintable(error));
            QVERIFY2(!capture.containsAnywhere(secret), qPrintable(secret + "\n" + capture.lines().join("\n")));
        }
        // Guards the loop above: with nothing captured, the search of the log would pass without
        // proving anything.
        QVERIFY(!capture.messages().isEmpty()); // the access manager did log the request
    }

    // The chat server's answer to an upload is held to its bound as it
    // arrives: one that goes on past it fails the upload, logged once.
    void anAnswerPastItsBoundFailsTheUpload_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("completed");
        QTest::newRow("just within") << FilesTransferManager::MaxReplyBytes << true;
        QTest::newRow("one byte past") << FilesTransferManager::MaxReplyBytes + 1 << false;
    }

    // Pads the server's answer to the given size and checks which side of the bound it falls on.
    // The error text names the bound as 65536, so an answer of 65536 bytes completes and one of
    // 65537 fails. Changing MaxReplyBytes means changing that text here too.
    void anAnswerPastItsBoundFailsTheUpload()
    {
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, completed);
        m_server->setPaddedAnswer(ChatServerStandIn::Route::Upload, bodyBytes);
        const QString path = m_window->makeFile(QStringLiteral("b.bin"), 100);
        MessageCapture capture;
        m_manager->sendFilesToRoom(1, {path}, false);
        // A completed upload leaves the list.
        const auto ended = [&] {
            // Looked up on each poll, since the record may vanish between two of them. A null
            // record counts as ended, so the wait cannot miss a completion.
            const FileTransferInfo* info = infoOf(path);
            return !info || info->fileTransferStatus() == FileTransferInfo::Completed
                || info->fileTransferStatus() == FileTransferInfo::Failed;
        };
        QTRY_VERIFY(ended());
        QCOMPARE(m_server->uploads().size(), 1);
        if (completed) {
            QVERIFY(!infoOf(path) || infoOf(path)->fileTransferStatus() == FileTransferInfo::Completed);
            QVERIFY(capture.texts().filter("Reply too large").isEmpty());
            return;
        }
        QVERIFY(infoOf(path));
        QCOMPARE(infoOf(path)->fileTransferStatus(), FileTransferInfo::Failed);
        QCOMPARE(infoOf(path)->errorString(), QString("File transfer error: The reply is larger than 65536 bytes."));
        // Exactly one line: data that arrives after the bound was passed must not log it again.
        QCOMPARE(capture.texts().filter("Reply too large").size(), 1);
    }

    // Walks three files through the two slots. first and second start and third waits; terminating
    // first lets third in, removing second frees a slot, and repeating first takes it.
    void terminateRepeatAndRemove()
    {
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
        const QString first = m_window->makeFile(QStringLiteral("first.bin"), 100);
        const QString second = m_window->makeFile(QStringLiteral("second.bin"), 100);
        const QString third = m_window->makeFile(QStringLiteral("third.bin"), 100);
        m_manager->sendFilesToRoom(1, {first, second, third}, false);
        QTRY_COMPARE(m_server->heldUploadCount(), 2);

        m_manager->terminateTransfer(infoOf(first)->fileTransferId());
        QCOMPARE(statusOf(first), QStringLiteral("Terminated"));
        QTRY_COMPARE(uploadedNames().size(), 3); // the third took its slot
        // Checked again after the event loop has run, because the aborted request may report its
        // end late, and that must not overwrite "Terminated" with a failure.
        QCOMPARE(statusOf(first), QStringLiteral("Terminated"));

        m_manager->removeTransfer(infoOf(second)->fileTransferId());
        QVERIFY(infoOf(second) == nullptr);
        // Only third is still sending: first was terminated and second is gone from the pool.
        QCOMPARE(m_pool->sendingCount(), 1);

        m_manager->repeatTransfer(infoOf(first)->fileTransferId());
        // The repeat starts at once because a slot is free, so the status already shows progress
        // and not "Queued".
        QCOMPARE(statusOf(first).left(4), QStringLiteral("Sent"));
        // first.bin appears twice because the server still lists the terminated attempt beside the
        // repeated one.
        QTRY_COMPARE(sortedUploadedNames(), (QStringList{"first.bin", "first.bin", "second.bin", "third.bin"}));
        m_server->releaseHeldUploads();
        QTRY_VERIFY(m_pool->fileTransferIds().isEmpty());
    }

    // At the moment of the call two files are sending, one is queued and one has failed. The first
    // three must end as "Terminated", while the failed record keeps the text that tells why it
    // failed.
    void terminateAllSkipsFailedRecords()
    {
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths.append(m_window->makeFile(QStringLiteral("t%1.bin").arg(i), 100));
        const QString missing = m_window->folder.filePath(QStringLiteral("missing.bin"));
        m_manager->sendFilesToRoom(1, paths + QStringList{missing}, false);
        m_manager->terminateAllTransfers();
        for (const QString& path : paths)
            QCOMPARE(statusOf(path), QStringLiteral("Terminated"));
        QCOMPARE(statusOf(missing), QStringLiteral("Failed: File not found."));
        QCOMPARE(m_pool->sendingCount(), 0);
    }

    // Room 1 has two uploads in flight, one queued and one failed; room 2 has one queued behind
    // them. Deleting room 1 must drop its unfinished records, keep the failed one and give the
    // freed slots to room 2.
    void roomDeletedDuringUpload()
    {
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
        m_window->addRoom(2);
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths.append(m_window->makeFile(QStringLiteral("r%1.bin").arg(i), 100));
        const QString missing = m_window->folder.filePath(QStringLiteral("missing.bin"));
        const QString otherRoom = m_window->makeFile(QStringLiteral("other.bin"), 100);
        m_manager->sendFilesToRoom(1, paths + QStringList{missing}, false);
        m_manager->sendFilesToRoom(2, {otherRoom}, false);
        // Waits until both slots are really taken at the server, so that the deletion hits running
        // uploads and other.bin is still waiting.
        QTRY_COMPARE(m_server->heldUploadCount(), 2);

        m_window->model()->roomPool()->deleteRoom(1);
        for (const QString& path : paths)
            QVERIFY2(infoOf(path) == nullptr, qPrintable(path));
        QCOMPARE(statusOf(missing), QStringLiteral("Failed: File not found."));
        // other.bin could not start before, so its arrival shows that dropping the records gave
        // their slots back.
        QTRY_COMPARE(uploadedNames().last(), QStringLiteral("other.bin"));

        // Repeating a failed record of the deleted room drops it and starts nothing.
        MessageCapture capture;
        m_manager->repeatTransfer(infoOf(missing)->fileTransferId());
        QVERIFY(infoOf(missing) == nullptr);
        QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Room not existed")));
    }

    // The server stops reading, so the upload makes no progress and the shortened timeout must
    // fail it. The repeat then has to send the file from its first byte again.
    void stalledUploadFailsAndCanBeRepeated()
    {
        using namespace tst_files_transfer_manager_cpp;
        m_manager->setStallTimeoutMillis(500);
        m_server->setUploadReadBytesPerTick(-1);
        // More than the socket buffers on both sides hold.
        const QString path = m_window->makeFile(QStringLiteral("stall.bin"), 16 * 1024 * 1024);
        m_manager->sendFilesToRoom(1, {path}, false);
        QTRY_VERIFY_WITH_TIMEOUT(infoOf(path)->fileTransferStatus() == FileTransferInfo::Failed, 20000);
        QVERIFY2(infoOf(path)->errorString().startsWith(QStringLiteral("File transfer error: ")),
                 qPrintable(infoOf(path)->errorString()));
        QCOMPARE(m_pool->sendingCount(), 0);

        m_server->setUploadReadBytesPerTick(0);
        // Restored before the repeat, since a pause of half a second during a 16 MiB transfer
        // could otherwise fail it as well.
        m_manager->setStallTimeoutMillis(FilesTransferManager::DefaultStallTimeoutMillis);
        m_manager->repeatTransfer(infoOf(path)->fileTransferId());
        QTRY_VERIFY_WITH_TIMEOUT(infoOf(path) == nullptr, 60000);
        // The last upload is the repeated one; the stalled attempt may be listed before it.
        QCOMPARE(m_server->uploads().last().fileSize(), 16 * 1024 * 1024);
        QCOMPARE(m_server->uploads().last().fileSha256(), sha256Of(path));
    }

    void progressShowsWhileTheServerReadsSlowly()
    {
        // At 256 KiB a tick, 24 MiB takes 96 ticks, which leaves time to catch the record between
        // 0 and 100 percent.
        m_server->setUploadReadBytesPerTick(256 * 1024);
        const QString path = m_window->makeFile(QStringLiteral("slow.bin"), 24 * 1024 * 1024);
        m_manager->sendFilesToRoom(1, {path}, false);
        // The record is checked for null on each poll, because it would be gone if the upload
        // completed between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(infoOf(path) && infoOf(path)->progressPercent() > 0
                                     && infoOf(path)->progressPercent() < 100,
                                 20000);
        QCOMPARE(infoOf(path)->bytesToSend(), qint64(24 * 1024 * 1024));
        QVERIFY(m_pool->sendingProgressPercent() > 0);
        m_server->setUploadReadBytesPerTick(0);
        QTRY_VERIFY_WITH_TIMEOUT(infoOf(path) == nullptr, 60000);
    }

    // The record shows the file's own bytes: "Sent 32B of 32B" for a file of
    // 32 bytes, never the parts around it in the request body.
    void progressCountsTheFilesOwnBytes()
    {
        // The answer is held so that the record stays in the pool after the last byte and its
        // final status can still be read.
        m_server->setUploadAnswer(ChatServerStandIn::UploadAnswer::Hold);
        const QString path = m_window->makeFile(QStringLiteral("small.txt"), 32, 'a');
        QList<QPair<qint64, qint64>> seen;
        connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this, [&] {
            // Updates that come before the total is known are skipped, as their counts say nothing
            // about the file.
            if (const FileTransferInfo* info = infoOf(path); info && info->bytesToSend() > 0)
                seen.append({info->bytesSent(), info->bytesToSend()});
        });
        m_manager->sendFilesToRoom(1, {path}, false);
        QTRY_COMPARE(m_server->uploads().size(), 1);
        QTRY_COMPARE(statusOf(path), QStringLiteral("Sent 32B of 32B"));
        QVERIFY(!seen.isEmpty());
        for (const auto& [sent, total] : seen) {
            QCOMPARE(total, qint64(32));
            QVERIFY(sent >= 0 && sent <= 32);
        }

        // The body as it arrived: the parts before the file's content, the
        // file, and the closing boundary line that the count leaves out.
        QByteArray boundary = m_server->uploadRequests().first().header("Content-Type");
        // Skips the 9 characters of "boundary=". The value may be quoted, and the quotes are not
        // part of the delimiter lines in the body, so they are stripped before its length is used.
        boundary = boundary.mid(boundary.indexOf("boundary=") + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        const ReceivedUpload upload = m_server->uploads().first();
        qint64 beforeFile = 0;
        for (const auto& part : upload.parts) {
            // The delimiter line: two dashes, the boundary and CRLF.
            beforeFile += 2 + boundary.size() + 2;
            // Each header adds ": " between name and value and CRLF at its end, and the empty line
            // after the headers adds two bytes more.
            for (const auto& [name, value] : part.headers)
                beforeFile += name.size() + 2 + value.size() + 2;
            beforeFile += 2;
            // Compares addresses, not contents, to tell the last part, which is the file. This
            // works because upload is const, so last() refers to the list's own element and does
            // not detach a copy. An earlier part also counts its content and the CRLF after it.
            if (&part != &upload.parts.last())
                beforeFile += part.size + 2;
        }
        // After the file come CRLF, two dashes, the boundary, two dashes and CRLF: 2 + 2 + 2 + 2 =
        // 8 bytes besides the boundary.
        const qint64 trailer = boundary.size() + 8;
        QCOMPARE(upload.bodySize, beforeFile + 32 + trailer);
        const UploadRequest::FileInBody file{32, trailer};
        // Five bytes past the start of the file's content must count as five, which ties the
        // calculation to the body that really arrived.
        QCOMPARE(file.bytesSent(beforeFile + 5, upload.bodySize), qint64(5));
        m_server->releaseHeldUploads();
        QTRY_VERIFY(infoOf(path) == nullptr);
    }

    void fileBytesAmongTheBodysBytes_data()
    {
        QTest::addColumn<qint64>("bodySent");
        QTest::addColumn<qint64>("bodyTotal");
        QTest::addColumn<qint64>("fileSent");
        // 300 bytes of body: 228 before the file, 32 of file, 40 of trailer.
        QTest::newRow("nothing yet") << qint64(0) << qint64(300) << qint64(0);
        QTest::newRow("the parts before the file") << qint64(228) << qint64(300) << qint64(0);
        QTest::newRow("within the file") << qint64(240) << qint64(300) << qint64(12);
        QTest::newRow("the file whole") << qint64(260) << qint64(300) << qint64(32);
        QTest::newRow("the trailer too") << qint64(300) << qint64(300) << qint64(32);
        QTest::newRow("size unknown") << qint64(100) << qint64(-1) << qint64(0);
        // A total of 30 cannot hold 32 + 40 bytes. The start would come out as -42 and 20 sent
        // bytes would look like 62 of the file, so the expected answer is 0 and not a full 32.
        QTest::newRow("body smaller than the file") << qint64(20) << qint64(30) << qint64(0);
    }

    // Tests the arithmetic alone, with a file of 32 bytes and a trailer of 40, and without an
    // upload.
    void fileBytesAmongTheBodysBytes()
    {
        QFETCH(qint64, bodySent);
        QFETCH(qint64, bodyTotal);
        QFETCH(qint64, fileSent);
        const UploadRequest::FileInBody file{32, 40};
        QCOMPARE(file.bytesSent(bodySent, bodyTotal), fileSent);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it, or the meta-object code is missing at link time.
OC_TEST_MAIN(tst_FilesTransferManager)
#include "tst_FilesTransferManager.moc"
