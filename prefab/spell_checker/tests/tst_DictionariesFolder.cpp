/*
 * Tests how the folders on disk become a list of dictionaries: which files are taken as main and
 * companion file, which type results, and what is skipped or logged. Most tests build a temporary
 * folder with DictionaryFixtures, whose lifetime decides where the lookup goes. One sets a missing
 * folder by hand, and one leaves the default in place to look at the dictionaries installed beside
 * the program.
 */
#include "spell_checker/impl/DictionariesFolder.h"

#include "DictionaryFixtures.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTest>

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::DictionaryInfo;

class TestDictionariesFolder : public QObject
{
    Q_OBJECT

private:
    // Without a match the result is a null info, so a caller asks isNull before using it.
    static DictionaryInfo findByName(const QList<DictionaryInfo>& infos, const QString& name)
    {
        for (const DictionaryInfo& info : infos) {
            if (info.name() == name)
                return info;
        }
        return DictionaryInfo();
    }

private slots:
    // An empty main or companion means that no such file is expected. The type follows the main
    // file alone: with only a .tlx, or with no fitting file at all, it stays TypeHunspell.
    void eachSubfolderIsADictionary_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("companion");
        QTest::addColumn<int>("type");
        QTest::newRow("Hunspell") << QStringList{"en_US.dic", "en_US.aff"} << "en_US.dic"
                                  << "en_US.aff"
                                  << int(DictionaryInfo::TypeHunspell);
        // The extension is matched in any case, but the path keeps the file's own spelling.
        QTest::newRow("SSCE in capitals") << QStringList{"AMER.CLX", "AMER.TLX"} << "AMER.CLX"
                                          << "AMER.TLX"
                                          << int(DictionaryInfo::TypeSsce);
        QTest::newRow("word list only") << QStringList{"x.dic"} << "x.dic"
                                        << "" << int(DictionaryInfo::TypeHunspell);
        QTest::newRow("text lexicon only") << QStringList{"x.tlx"} << ""
                                           << "x.tlx" << int(DictionaryInfo::TypeHunspell);
        QTest::newRow("other files") << QStringList{"README", "x.txt"} << ""
                                     << "" << int(DictionaryInfo::TypeHunspell);
        // An empty subfolder is still listed, with both paths empty.
        QTest::newRow("empty") << QStringList() << ""
                               << "" << int(DictionaryInfo::TypeHunspell);
    }

    void eachSubfolderIsADictionary()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, main);
        QFETCH(QString, companion);
        QFETCH(int, type);
        DictionaryFixtures fixtures;
        const QString folder = fixtures.makeFolder("English (USA)");
        // The content is a dummy, since the expected values depend on the file names.
        for (const QString& file : files)
            DictionaryFixtures::write(folder + "/" + file, "x");
        // A directory whose name ends in .dic must not be taken for the word list; in the rows
        // without a main file it would show up as one.
        QDir(folder).mkdir("nested.dic");

        const QList<DictionaryInfo> infos = DictionariesFolder::availableDictionaries();
        QCOMPARE(infos.size(), 1);
        const QString path = QDir(folder).absolutePath();
        // Compares the whole info, so name, both absolute paths and type have to match together.
        QCOMPARE(infos.first(), DictionaryInfo("English (USA)", main.isEmpty() ? "" : path + "/" + main, companion.isEmpty() ? "" : path + "/" + companion, DictionaryInfo::Type(type)));
    }

    // Which of two main files wins is left open, because it depends on the order of the listing.
    // What must hold is that the type belongs to the file chosen: .clx goes with TypeSsce and .dic
    // does not.
    void theLastMainFileWins()
    {
        DictionaryFixtures fixtures;
        const QString folder = fixtures.makeFolder("Both");
        DictionaryFixtures::write(folder + "/a.clx", "x");
        DictionaryFixtures::write(folder + "/b.dic", "x");
        const DictionaryInfo info = DictionariesFolder::availableDictionaries().value(0);
        QVERIFY(info.dictFilePathName().endsWith(".clx") || info.dictFilePathName().endsWith(".dic"));
        QCOMPARE(info.type() == DictionaryInfo::TypeSsce, info.dictFilePathName().endsWith(".clx"));
    }

    void onlySubfoldersCount()
    {
        DictionaryFixtures fixtures;
        // A word list directly in the dictionaries folder belongs to no subfolder and must not
        // appear; neither must the hidden folder below.
        DictionaryFixtures::write(fixtures.path() + "/loose.dic", "x");
        fixtures.addHunspell("Russian", {"a"});
        fixtures.addSsce("Legal", {"a"});
        fixtures.makeFolder(".hidden");
        QStringList names;
        for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries())
            names.append(info.name());
        // Sorted so that the test does not depend on the order of the listing.
        names.sort();
        QCOMPARE(names, QStringList({"Legal", "Russian"}));
    }

    void aMissingFolderIsLoggedAtEveryCall()
    {
        // A fixture's folder would exist, so the override is set by hand here and taken back at
        // the end.
        DictionariesFolder::setDictionariesDirPathOverride("/nonexistent/lex");
        MessageCapture capture;
        QVERIFY(DictionariesFolder::availableDictionaries().isEmpty());
        // The second call must warn again: the count of 2 shows that the message is not held back
        // after the first time.
        QVERIFY(DictionariesFolder::availableDictionaries().isEmpty());
        QCOMPARE(capture.count(QtWarningMsg), 2);
        // The spelling has to match the logged text exactly.
        QVERIFY(capture.contains(QtWarningMsg, "Dictionary directory not exsists: dir path: "));
        DictionariesFolder::setDictionariesDirPathOverride(QString());
    }

    void theProgramsFolderHoldsTheInstalledDictionaries()
    {
        // The build links the installed Debian dictionaries into "lex" beside this program.
        const QList<DictionaryInfo> infos = DictionariesFolder::availableDictionaries();
        const DictionaryInfo english = findByName(infos, "English (USA)");
        // Without this check a missing dictionary would only show as a puzzling path mismatch
        // below.
        QVERIFY(!english.isNull());
        QCOMPARE(english.type(), DictionaryInfo::TypeHunspell);
        QCOMPARE(QFileInfo(english.dictFilePathName()).symLinkTarget(), QString("/usr/share/hunspell/en_US.dic"));
        // The path reported is that of the link beside the program, not that of its target, which
        // the line above checks separately.
        QCOMPARE(english.dictFilePathName(), QCoreApplication::applicationDirPath() + "/lex/English (USA)/en_US.dic");
        // isReadable follows links, so a dangling link to either file fails here, with the
        // dictionary's description as the message.
        for (const DictionaryInfo& info : infos) {
            QVERIFY2(QFileInfo(info.dictFilePathName()).isReadable(), qPrintable(info.toString()));
            QVERIFY2(QFileInfo(info.additionalFilePathName()).isReadable(), qPrintable(info.toString()));
        }
    }

    void dumps()
    {
        QCOMPARE(DictionaryInfo().toString(), QString("DictionaryInfo[Null]"));
        QCOMPARE(DictionaryInfo("Legal", "/l/a.clx", "/l/a.tlx", DictionaryInfo::TypeSsce).toString(),
                 QString("DictionaryInfo[m_name=Legal, m_type=SSCE, m_dictFilePathName=/l/a.clx, "
                         "m_additionalFilePathName=/l/a.tlx]"));
        // Names that differ only in case make different dictionaries.
        QVERIFY(DictionaryInfo("a", "", "", DictionaryInfo::TypeHunspell)
                != DictionaryInfo("A", "", "", DictionaryInfo::TypeHunspell));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it.
OC_TEST_GUILESS_MAIN(TestDictionariesFolder)
#include "tst_DictionariesFolder.moc"
