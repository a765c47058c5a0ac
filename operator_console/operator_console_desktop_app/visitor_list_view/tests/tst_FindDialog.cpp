/*
 * Drives the find dialog through its own widgets and checks the phrase list together with the
 * bytes of the phrase file. Each test starts with no file and a new dialog, so the tests do not
 * depend on their order. The file is read and written directly where a test needs exact line ends,
 * bad bytes or more phrases than a find keeps.
 */
#include "visitor_list_view/impl/FindDialog.h"

#include "OcTest.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"

#include <QCheckBox>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace visitor_list_view_impl;

// The find dialog's phrase list and the file it shares with every window.
class TestFindDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_parent;
    FindDialog* m_dialog = nullptr;

    // A missing file and an empty one both give an empty array.
    static QByteArray fileBytes()
    {
        QFile file(FindDialog::pathToSavedPhrases());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QByteArray& bytes)
    {
        QFile file(FindDialog::pathToSavedPhrases());
        // A failed QVERIFY returns from this helper only; the calling test runs on with the
        // failure recorded.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void find(const QString& phrase)
    {
        m_dialog->phraseBox()->setEditText(phrase);
        m_dialog->findButton()->click();
    }

private slots:
    // Runs before the first init, so QStandardPaths is already in test mode when the phrase file
    // is removed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QFile::remove(FindDialog::pathToSavedPhrases());
        m_parent = std::make_unique<QWidget>();
        m_dialog = new FindDialog(m_parent.get());
    }

    // Deleting the parent deletes the dialog too, and m_dialog dangles until the next init.
    void cleanup() { m_parent.reset(); }

    void phrasesGoOnTopWithoutCopies()
    {
        m_dialog->show();
        QCOMPARE(m_dialog->phraseBox()->count(), 0);
        QVERIFY(!m_dialog->findButton()->isEnabled());
        m_dialog->phraseBox()->setEditText("   ");
        QVERIFY(!m_dialog->findButton()->isEnabled());
        find(" shoes ");
        find("Shoes");
        // Moves the existing phrase back to the top. "Shoes" stays a separate entry, so phrases
        // are compared with their case, and the outer spaces are kept as well.
        find(" shoes ");
        QCOMPARE(m_dialog->phrases(), QStringList({" shoes ", "Shoes"}));
        QCOMPARE(fileBytes(), QByteArray(" shoes \r\nShoes\r\n"));
        QCOMPARE(m_dialog->findText(), QStringLiteral(" shoes "));
        QVERIFY(!m_dialog->isCaseSensitive());
        m_dialog->caseSensitiveCheckBox()->setChecked(true);
        QVERIFY(m_dialog->isCaseSensitive());
    }

    void theListKeeps19()
    {
        m_dialog->show();
        // Twenty finds are one more than the list keeps, so p1 drops out and p20 down to p2
        // remain.
        for (int i = 1; i <= 20; ++i)
            find(QStringLiteral("p%1").arg(i));
        QCOMPARE(m_dialog->phrases().size(), 19);
        QCOMPARE(m_dialog->phrases().first(), QStringLiteral("p20"));
        QCOMPARE(m_dialog->phrases().last(), QStringLiteral("p2"));
        QCOMPARE(fileBytes().count("\r\n"), 19);
    }

    void aLongerFileIsShownInFullAndTrimmedByTheNextFind()
    {
        QByteArray bytes;
        // The third line is left empty, to show that it still takes a place in the list, at index
        // 2.
        for (int i = 1; i <= 25; ++i)
            bytes += (i == 3 ? QByteArray() : "q" + QByteArray::number(i)) + "\r\n";
        writeFile(bytes);
        m_dialog->phraseBox()->setEditText("typed");
        m_dialog->show();
        QCOMPARE(m_dialog->phraseBox()->count(), 25);
        QCOMPARE(m_dialog->phraseBox()->itemText(2), QString());
        // Showing replaces what was typed by the most recent phrase.
        QCOMPARE(m_dialog->findText(), QStringLiteral("q1"));
        find("new");
        QCOMPARE(m_dialog->phrases().size(), 19);
        QCOMPARE(m_dialog->phrases().first(), QStringLiteral("new"));
    }

    void aFindKeepsWhatAnotherWindowSaved()
    {
        m_dialog->show();
        find("mine");
        FindDialog other(nullptr);
        other.show();
        other.phraseBox()->setEditText("theirs");
        other.findButton()->click();
        // The first dialog was shown before "theirs" was saved, so this find must read the file
        // again to keep it.
        find("mine again");
        QCOMPARE(m_dialog->phrases(), QStringList({"mine again", "theirs", "mine"}));
        QCOMPARE(fileBytes(), QByteArray("mine again\r\ntheirs\r\nmine\r\n"));
    }

    void invalidUtf8ReadsAsReplacementCharacters()
    {
        // Neither 0xff nor 0xfe can occur in UTF-8, so each becomes one replacement character. The
        // second line ends in a bare line feed, which must also end a phrase.
        writeFile("ok\r\nbad \xff\xfe\n");
        m_dialog->show();
        QCOMPARE(m_dialog->phrases().size(), 2);
        QCOMPARE(m_dialog->phrases().at(1), QStringLiteral("bad ") + QChar(0xfffd) + QChar(0xfffd));
    }
};

OC_TEST_MAIN(TestFindDialog)
#include "tst_FindDialog.moc"
