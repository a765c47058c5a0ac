/*
 * Checks what the editor does with pasted and dropped data. Files and images leave through the
 * sendFiles and sendImage signals and do not enter the text, while plain text is inserted with its
 * emoticon codes converted. With file drop switched off, data holding a file or an image is
 * refused as a whole. Most tests build the mime data themselves and hand it to
 * canInsertFromMimeData and insertFromMimeData; the last one goes through real drag, drop and key
 * events. The files lie in one temporary folder shared by the tests.
 */
#include "EditorTestKit.h"

#include "text_message_editor_gui/impl/MimeDataFiles.h"

#include "OcTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace editor_test_kit;
using namespace text_message_editor_gui_impl;

class TestPasteAndDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreSentNotInserted_data();
    void filesAreSentNotInserted();
    void refusedDataInsertsNothing_data();
    void refusedDataInsertsNothing();
    void missingFileUrlLetsTheTextThrough();
    void imageIsSent();
    void pastedCodesBecomeObjectsInThePasteStep();
    void linkCyclesEnd();
    void dropAndPasteKeyGoThroughTheSameRules();

private:
    QString folderWithFiles(const QString& name, int count);

    // Removed from disk together with the test object. Tests share it, so a folder name must stand
    // for the same content everywhere.
    QTemporaryDir m_dir;
};

namespace tst_paste_and_drop_cpp {

// The caller owns the result and must keep it alive while the editor or an event uses the raw
// pointer. Text is set just when given, so the data can also carry files alone.
std::unique_ptr<QMimeData> urlsData(const QStringList& paths, const QString& text = QString())
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    if (!text.isEmpty()) {
        data->setText(text);
    }
    return data;
}

// A failed QVERIFY leaves this helper but not the test that called it; the test is still marked as
// failed.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace tst_paste_and_drop_cpp

// Runs once before the tests; if it fails, Qt Test skips them, so they can rely on the folder.
void TestPasteAndDrop::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Creates the folder on first use and reuses it afterwards. The count is ignored for a folder that
// exists, so a name must be asked for with the same count each time.
QString TestPasteAndDrop::folderWithFiles(const QString& name, int count)
{
    using namespace tst_paste_and_drop_cpp;
    const QString folder = m_dir.filePath(name);
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            touch(QStringLiteral("%1/file%2.txt").arg(folder).arg(i));
        }
    }
    return folder;
}

void TestPasteAndDrop::filesAreSentNotInserted_data()
{
    QTest::addColumn<QStringList>("what");
    QTest::addColumn<int>("sent");
    // A folder yields at most 50 files. The limit holds per folder, so two folders give 50 + 50 =
    // 100, and files named one by one are not limited, so 80 stay 80.
    QTest::newRow("folder of 120 files") << QStringList{"f120"} << 50;
    QTest::newRow("two such folders") << QStringList{"f120", "g120"} << 100;
    QTest::newRow("80 single files") << QStringList{"single80"} << 80;
    QTest::newRow("empty folders only") << QStringList{"emptyTree"} << 0;
    QTest::newRow("hidden files only") << QStringList{"hiddenOnly"} << 0;
}

void TestPasteAndDrop::filesAreSentNotInserted()
{
    using namespace tst_paste_and_drop_cpp;
    QFETCH(QStringList, what);
    QFETCH(int, sent);

    QStringList paths;
    for (const QString& name : what) {
        // The name picks the layout: "single" lists each file by its own path, the two special
        // names build their own trees, and any other name is a folder of 120 files passed as one
        // path.
        if (name.startsWith(QLatin1String("single"))) {
            const QString folder = folderWithFiles(name, 80);
            for (int i = 0; i < 80; ++i) {
                paths.append(QStringLiteral("%1/file%2.txt").arg(folder).arg(i));
            }
        } else if (name == QLatin1String("emptyTree")) {
            // Nested folders without a file make the search descend and still come back with
            // nothing.
            QDir().mkpath(m_dir.filePath(QStringLiteral("emptyTree/a/b")));
            QDir().mkpath(m_dir.filePath(QStringLiteral("emptyTree/c")));
            paths.append(m_dir.filePath(name));
        } else if (name == QLatin1String("hiddenOnly")) {
            QDir().mkpath(m_dir.filePath(name));
            // On Unix the leading dot makes the file hidden, and hidden files are not sent.
            touch(m_dir.filePath(QStringLiteral("hiddenOnly/.secret")));
            paths.append(m_dir.filePath(name));
        } else {
            paths.append(folderWithFiles(name, 120));
        }
    }
    EditorFixture f;
    QSignalSpy sendFiles(f.editor, &TextMessageEditor::sendFiles);
    // The text goes along to show that it is dropped once there are files or folders, even when
    // the folders yield nothing to send.
    const auto data = urlsData(paths, QStringLiteral("text too"));
    QVERIFY(f.editor->canInsertFromMimeData(data.get()));
    f.editor->insertFromMimeData(data.get());
    QCOMPARE(f.editor->text(), QString());
    // All paths of one paste go out in a single signal; with no file found there is no signal, not
    // one with an empty list.
    QCOMPARE(sendFiles.count(), sent > 0 ? 1 : 0);
    if (sent > 0) {
        const QStringList files = sendFiles.first().first().toStringList();
        QCOMPARE(files.size(), sent);
        for (const QString& file : files) {
            QVERIFY(QFileInfo(file).isAbsolute() && QFileInfo(file).isFile());
        }
        // The set removes duplicates. f120 and g120 hold files of the same names, so the full
        // paths must differ to reach 100.
        QCOMPARE(QSet<QString>(files.cbegin(), files.cend()).size(), sent);
    }
}

void TestPasteAndDrop::refusedDataInsertsNothing_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::newRow("file with text") << false;
    QTest::newRow("image") << true;
}

void TestPasteAndDrop::refusedDataInsertsNothing()
{
    using namespace tst_paste_and_drop_cpp;
    QFETCH(bool, withImage);
    EditorFixture f;
    // The editor must now refuse the data as a whole: the words that come with the file may not
    // slip in as text.
    f.viewConfig.fileDropEnabled = false;
    QSignalSpy sendFiles(f.editor, &TextMessageEditor::sendFiles);
    QSignalSpy sendImage(f.editor, &TextMessageEditor::sendImage);
    std::unique_ptr<QMimeData> data;
    if (withImage) {
        data = std::make_unique<QMimeData>();
        data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
    } else {
        data = urlsData({folderWithFiles(QStringLiteral("f120"), 120)}, QStringLiteral("words"));
    }
    QVERIFY(!f.editor->canInsertFromMimeData(data.get()));
    // Called in spite of the refusal, because the insertion has to apply the rule itself and not
    // count on the caller having asked.
    f.editor->insertFromMimeData(data.get());
    QCOMPARE(f.editor->text(), QString());
    QCOMPARE(sendFiles.count() + sendImage.count(), 0);

    // Plain text alone is still welcome.
    QMimeData text;
    text.setText(QStringLiteral("words"));
    QVERIFY(f.editor->canInsertFromMimeData(&text));
}

void TestPasteAndDrop::missingFileUrlLetsTheTextThrough()
{
    using namespace tst_paste_and_drop_cpp;
    EditorFixture f;
    QSignalSpy sendFiles(f.editor, &TextMessageEditor::sendFiles);
    // Nothing exists at this path, so the URL does not count as a local file and the text beside
    // it is treated as ordinary text.
    const auto data = urlsData({m_dir.filePath(QStringLiteral("missing.txt"))}, QStringLiteral("see this"));
    QVERIFY(!hasLocalFiles(data.get()));
    QVERIFY(f.editor->canInsertFromMimeData(data.get()));
    f.editor->insertFromMimeData(data.get());
    QCOMPARE(f.editor->text(), QStringLiteral("see this"));
    QCOMPARE(sendFiles.count(), 0);
}

void TestPasteAndDrop::imageIsSent()
{
    EditorFixture f;
    QSignalSpy sendImage(f.editor, &TextMessageEditor::sendImage);
    QMimeData data;
    // Unequal sides let the size check below notice a swapped or replaced image.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    data.setImageData(image);
    QVERIFY(f.editor->canInsertFromMimeData(&data));
    f.editor->insertFromMimeData(&data);
    QCOMPARE(sendImage.count(), 1);
    QCOMPARE(sendImage.first().first().value<QImage>().size(), QSize(7, 5));
    QCOMPARE(f.editor->text(), QString());
}

void TestPasteAndDrop::pastedCodesBecomeObjectsInThePasteStep()
{
    EditorFixture f;
    QTest::keyClicks(f.textEditor, QStringLiteral("x "));
    QMimeData data;
    data.setText(QStringLiteral("fine :-) thanks"));
    // The data offers both formats; the editor must take the plain text and leave the HTML out.
    data.setHtml(QStringLiteral("<b>bold</b>"));
    f.editor->insertFromMimeData(&data);
    QCOMPARE(f.document()->toPlainText(), QStringLiteral("x fine ") + object + QStringLiteral(" thanks"));
    QVERIFY(!f.document()->toHtml().contains(QLatin1String("bold")));
    // A single undo goes back to "x ", so the inserted text and the emoticon made from its code
    // belong to one step.
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("x "));
}

void TestPasteAndDrop::linkCyclesEnd()
{
    using namespace tst_paste_and_drop_cpp;
    const QString root = m_dir.filePath(QStringLiteral("cycle"));
    QDir().mkpath(root + QStringLiteral("/sub"));
    touch(root + QStringLiteral("/sub/one.txt"));
    // The link leads from the inner folder back to the root, so a search that followed it without
    // a guard would go round for ever. The second link points to its own folder, where there is
    // not even a file to reach the limit.
    QVERIFY(QFile::link(root, root + QStringLiteral("/sub/back")));
    const QString empty = m_dir.filePath(QStringLiteral("emptyCycle"));
    QDir().mkpath(empty);
    QVERIFY(QFile::link(empty, empty + QStringLiteral("/self")));

    // The file is found once although the link offers further paths to it.
    QCOMPARE(collectFiles(QFileInfo(root), 50).size(), 1);
    QCOMPARE(collectFiles(QFileInfo(empty), 50).size(), 0);
    // A limit of 0 gives no file even where one exists.
    QCOMPARE(collectFiles(QFileInfo(root), 0).size(), 0);
}

void TestPasteAndDrop::dropAndPasteKeyGoThroughTheSameRules()
{
    using namespace tst_paste_and_drop_cpp;
    EditorFixture f;
    QSignalSpy sendFiles(f.editor, &TextMessageEditor::sendFiles);
    const auto files = urlsData({folderWithFiles(QStringLiteral("f120"), 120)});
    const QPoint point(10, 10);
    // The viewport receives the drag events of a scroll area, so they are sent there and not to
    // the editor widget.
    QDragEnterEvent enter(point, Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.textEditor->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.textEditor->viewport(), &drop);
    QCOMPARE(sendFiles.count(), 1);
    // The folder has 120 files; a drop is cut to 50 just as a paste is.
    QCOMPARE(sendFiles.first().first().toStringList().size(), 50);

    f.viewConfig.fileDropEnabled = false;
    // A new event is needed, as the first one keeps its accepted state.
    QDragEnterEvent refused(point, Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.textEditor->viewport(), &refused);
    QVERIFY(!refused.isAccepted());

    QApplication::clipboard()->setText(QStringLiteral("pasted :)"));
    // File drop is still off at this point, which must not stop text from being pasted.
    QTest::keyClick(f.textEditor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.document()->toPlainText(), QStringLiteral("pasted ") + object);
    // One command in all: the dropped files left no trace in the history, and the paste with its
    // emoticon counts once.
    QCOMPARE(f.textEditor->undoStack()->commandCount(), 1);
}

OC_TEST_MAIN(TestPasteAndDrop)
#include "tst_PasteAndDrop.moc"
