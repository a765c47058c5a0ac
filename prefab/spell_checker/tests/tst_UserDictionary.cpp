/*
 * Drives UserDictionary against real files in the application data folder and checks both what it
 * answers and the exact bytes it leaves on disk. A case typically prepares the dictionary file or
 * its absence, constructs a dictionary, adds words, then reads the file back. Complaints are
 * checked through a MessageCapture, which has to exist before the call whose messages are wanted.
 * The cases share the same two paths on disk, so each starts from a wiped state and none relies on
 * what another left behind.
 */
#include "spell_checker/impl/UserDictionary.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using spell_checker_impl::UserDictionary;

namespace tst_user_dictionary_cpp {

// A Unix socket named name in folder. Bound by its name alone from inside
// the folder, so that a long folder path does not matter.
bool bindSocketAt(const QString& folder, const QString& name)
{
    // The working directory belongs to the whole process, so it is put back below whether or not
    // the bind succeeded.
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(folder))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(name);
    // At most one byte less than the field is copied; the zeroed address thus keeps its
    // terminating null.
    std::memcpy(address.sun_path, encoded.constData(), std::min(size_t(encoded.size()), sizeof(address.sun_path) - 1));
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not remove the name that bind created, so the socket stays in
    // the folder as a file that cannot be opened for reading.
    if (fd >= 0)
        ::close(fd);
    QDir::setCurrent(previous);
    return bound;
}

} // namespace tst_user_dictionary_cpp

class TestUserDictionary : public QObject
{
    Q_OBJECT

private:
    // The location is derived from the organization and application names, so it is right only
    // after initTestCase has set them.
    static QString folder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user_dictionaries";
    }
    static QString filePath() { return folder() + "/user-dict.dic"; }
    static QString oldFilePath() { return QDir::homePath() + "/user-dict.dic"; }

    // A file that is missing or cannot be opened gives the same empty result as an empty file;
    // tests that care about the difference ask QFileInfo.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file is closed, and its bytes flushed, when this returns. A failing QVERIFY marks the
    // test as failed but leaves only this helper; the calling test runs on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("UserDictionaryTest");
        QCoreApplication::setApplicationName("Console");
    }

    // Runs before each test function and again before each data row, so a row never sees the file
    // that the previous row rewrote.
    void init()
    {
        QDir(folder()).removeRecursively();
        QFile::remove(oldFilePath());
    }

    // Constructing a dictionary creates the folder but not the file, and a missing file is no
    // reason for a message.
    void aFirstStartMakesTheFolderQuietly()
    {
        MessageCapture capture;
        const UserDictionary dictionary;
        QVERIFY(dictionary.words().isEmpty());
        QVERIFY(QFileInfo(folder()).isDir());
        QVERIFY(!QFileInfo::exists(filePath()));
        QVERIFY(capture.messages().isEmpty());
    }

    void addedWordsAreWrittenWithCrLf()
    {
        UserDictionary dictionary;
        dictionary.addWord("colour");
        QCOMPARE(read(filePath()), QByteArray("colour\r\n"));
        // The file is compared while the dictionary is still alive: a word has to be on disk when
        // addWord returns, not when the object is destroyed.
        dictionary.addWord("grey");
        QCOMPARE(read(filePath()), QByteArray("colour\r\ngrey\r\n"));
        // Case counts: "Colour" is a new word beside "colour", while "COLOUR", which was not
        // added, stays unknown.
        dictionary.addWord("Colour");
        QVERIFY(dictionary.contains("Colour"));
        QVERIFY(!dictionary.contains("COLOUR"));
    }

    void nonLatinWordsRoundTripWithoutBom()
    {
        const QString russian = QString::fromUtf8("\u0441\u043B\u043E\u0432\u043E");
        const QString arabic = QString::fromUtf8("\u0643\u0644\u0645\u0629");
        {
            UserDictionary dictionary;
            dictionary.addWord(russian);
            dictionary.addWord(arabic);
        }
        // The comparison covers the whole file, here 10 + 2 + 8 + 2 = 22 bytes, so three BOM bytes
        // in front would fail it.
        QCOMPARE(read(filePath()), russian.toUtf8() + "\r\n" + arabic.toUtf8() + "\r\n");
        const UserDictionary reread;
        QCOMPARE(reread.words(), QStringList({russian, arabic}));
    }

    void aWordAlreadyThereIsNotWrittenAgain()
    {
        UserDictionary dictionary;
        dictionary.addWord("colour");
        const QDateTime written = QFileInfo(filePath()).lastModified();
        // Created after the first addWord, so the list holds just what the repeated word causes.
        MessageCapture capture;
        dictionary.addWord("colour");
        QCOMPARE(capture.lines(), QStringList{"critical Word \"colour\" alredy is in user dictionary."});
        QCOMPARE(QFileInfo(filePath()).lastModified(), written);
    }

    void handEditedLinesAreKeptAsTheyAre()
    {
        QDir().mkpath(folder());
        // Mixes LF, CRLF and a last line ending in a bare CR. The CR is dropped from "last", while
        // the blank line, the leading space and the second "one" survive; the rewrite below ends
        // each line with CRLF.
        write(filePath(), "one\n\n lead\none\r\nlast\r");
        UserDictionary dictionary;
        QCOMPARE(dictionary.words(), QStringList({"one", "", " lead", "one", "last"}));
        dictionary.addWord("new");
        QCOMPARE(read(filePath()), QByteArray("one\r\n\r\n lead\r\none\r\nlast\r\nnew\r\n"));
    }

    void anOldFileIsTakenOverOnce()
    {
        write(oldFilePath(), "old\r\n");
        const UserDictionary dictionary;
        QCOMPARE(dictionary.words(), QStringList{"old"});
        QCOMPARE(read(filePath()), QByteArray("old\r\n"));
        QVERIFY(QFileInfo::exists(oldFilePath()));

        // The dictionary's own file exists by now, so the changed old file is ignored. Reading it
        // again would bring back "older" here.
        write(oldFilePath(), "older\r\n");
        const UserDictionary again;
        QCOMPARE(again.words(), QStringList{"old"});
    }

    void twoWritersKeepEachOthersWords()
    {
        UserDictionary first;
        UserDictionary second;
        first.addWord("alpha");
        // The second dictionary was constructed before "alpha" was written, so it can keep that
        // word only by taking in the file's present content when it adds its own. The first does
        // the same for "beta" further down.
        second.addWord("beta");
        QCOMPARE(read(filePath()), QByteArray("alpha\r\nbeta\r\n"));
        QVERIFY(second.contains("alpha"));
        first.addWord("gamma");
        QCOMPARE(read(filePath()), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
    }

    // A file written by hand in another encoding, or cut short by a crash:
    // the lines that read as UTF-8 serve the session, and an added word is
    // kept on disk beside the other lines, written back byte for byte.
    void aLineThatIsNotUtf8IsKeptByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<QByteArray>("rewritten");
        // In UTF-8 the byte E9 opens a three-byte sequence, but a line end follows it, so this
        // line is unreadable and only "hello" is offered as a word.
        QTest::newRow("Latin-1") << QByteArray("caf\xE9\r\nhello\r\n") << QStringList{"hello"}
                                 << QByteArray("caf\xE9\r\nhello\r\nkept\r\n");
        // Keeping a line byte for byte covers its content only: its LF still becomes CRLF.
        QTest::newRow("Latin-1 with LF line ends") << QByteArray("caf\xE9\nhello\n") << QStringList{"hello"}
                                                   << QByteArray("caf\xE9\r\nhello\r\nkept\r\n");
        QTest::newRow("lone continuation byte") << QByteArray("hello\r\n\x80x\r\n") << QStringList{"hello"}
                                                << QByteArray("hello\r\n\x80x\r\nkept\r\n");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF\r\nhello\r\n") << QStringList{"hello"}
                                        << QByteArray("\xC0\xAF\r\nhello\r\nkept\r\n");
        // E2 82 is the start of a three-byte character. The line also lacks its line end, which
        // must be supplied before "kept", or the two would run together.
        QTest::newRow("cut off at the end") << QByteArray("hello\r\nprix\xE2\x82") << QStringList{"hello"}
                                            << QByteArray("hello\r\nprix\xE2\x82\r\nkept\r\n");
        // The last line holds a complete two-byte character, C3 AF, and must still be read: one
        // bad line does not spoil the others.
        QTest::newRow("cut off before a line end")
            << QByteArray("prix\xE2\x82\r\nhello\r\nna\xC3\xAFve\r\n") << QStringList{"hello", "na\u00EFve"}
            << QByteArray("prix\xE2\x82\r\nhello\r\nna\xC3\xAFve\r\nkept\r\n");
    }

    void aLineThatIsNotUtf8IsKeptByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, readable);
        QFETCH(QByteArray, rewritten);
        QDir().mkpath(folder());
        write(filePath(), bytes);
        // The bad lines are reported by the constructor, so the capture has to come first.
        MessageCapture capture;
        UserDictionary dictionary;
        QVERIFY(capture.contains(QtCriticalMsg, "User dictionary file has lines that are not UTF-8 text"));
        QVERIFY(capture.contains(QtCriticalMsg, filePath()));
        QCOMPARE(dictionary.words(), readable);
        QVERIFY(dictionary.addWord("kept"));
        QCOMPARE(read(filePath()), rewritten);

        // The next start knows the word, and the next word keeps the line.
        UserDictionary restarted;
        QVERIFY(restarted.contains("kept"));
        QVERIFY(restarted.addWord("more"));
        QCOMPARE(read(filePath()), rewritten + "more\r\n");
    }

    // Something at the file's path that cannot be read (whoever runs the
    // test): it is never replaced, and the word serves the session.
    void anUnreadableFileIsKeptAndTheWordServesTheSession_data()
    {
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("a folder") << true;
        // A socket can be replaced, as a file its owner may not read can.
        QTest::newRow("a socket") << false;
    }

    void anUnreadableFileIsKeptAndTheWordServesTheSession()
    {
        QFETCH(bool, isFolder);
        QDir().mkpath(folder());
        // Either way something occupies the file's path that a plain open for reading cannot
        // serve.
        if (isFolder)
            QVERIFY(QDir().mkpath(filePath()));
        else
            QVERIFY(tst_user_dictionary_cpp::bindSocketAt(folder(), QFileInfo(filePath()).fileName()));
        MessageCapture capture;
        UserDictionary dictionary;
        QVERIFY(capture.contains(QtCriticalMsg, "Cannot open user dictionary file:"));
        // False reports that the word did not reach the disk; the next line shows that it is known
        // in memory all the same.
        QVERIFY(!dictionary.addWord("kept"));
        QVERIFY(dictionary.contains("kept"));
        const QFileInfo after(filePath());
        QVERIFY(after.exists());
        QVERIFY(!after.isFile());
        QCOMPARE(after.isDir(), isFolder);
        QVERIFY(capture.contains(QtCriticalMsg, "User dictionary file not rewritten"));
        // Each row needs one of these calls: the first removes the folder and does nothing for a
        // socket, which the second removes.
        QDir(filePath()).removeRecursively();
        QFile::remove(filePath());
    }
};

OC_TEST_GUILESS_MAIN(TestUserDictionary)
#include "tst_UserDictionary.moc"
