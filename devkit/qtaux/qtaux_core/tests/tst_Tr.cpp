#include "OcTest.h"
#include <QtConcurrent/QtConcurrentRun>
#include <QTest>

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"

namespace tst_tr_cpp {

const QString& sixLanguagePhrase()
{
    static const Tr tr({
        {Tr::English, "Hello"},
        {Tr::Russian, "Привет"},
        {Tr::Chinese, "你好"},
        {Tr::German, "Hallo"},
        {Tr::French, "Bonjour"},
        {Tr::Vietnamese, "Xin chào"},
        {Tr::Turkish, ""},
        {Tr::Vietnamese, "Chào"},
    });
    return tr.text();
}

const QString& phraseWithoutEnglish()
{
    static const Tr tr({{Tr::German, "Nur Deutsch"}});
    return tr.text();
}

const QString& otherPhraseWithoutEnglish()
{
    static const Tr tr({{Tr::English, ""}, {Tr::French, "Seulement"}});
    return tr.text();
}

struct MacroPhrases
{
    static const QString& greeting();
};

OC_PHRASE(MacroPhrases, greeting, .de = "Hallo", .en = "Hello", .tr = "", .zh = "你好")

std::atomic<int> slowPhraseBuilds{0};

const QString& slowPhrase()
{
    static const Tr tr = [] {
        ++slowPhraseBuilds;
        QThread::msleep(50);
        return Tr({{Tr::English, "Slow"}});
    }();
    return tr.text();
}

} // namespace tst_tr_cpp

class TestTr : public QObject
{
    Q_OBJECT

private slots:
    void init() { Tr::setLanguage(Tr::English); }
    void cleanupTestCase() { Tr::setLanguage(Tr::English); }

    void englishBeforeAnyLanguageIsSet()
    {
        // Runs first: nothing has set a language yet.
        QCOMPARE(Tr::language(), Tr::English);
        QCOMPARE(CommonPhrases::cancel(), QString("Cancel"));
    }

    void lookup_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << int(Tr::German) << "Hallo";
        QTest::newRow("Spanish falls back to English") << int(Tr::Spanish) << "Hello";
        QTest::newRow("empty Turkish falls back") << int(Tr::Turkish) << "Hello";
        QTest::newRow("later Vietnamese pair wins") << int(Tr::Vietnamese) << QString::fromUtf8("Chào");
        QTest::newRow("Chinese") << int(Tr::Chinese) << QString::fromUtf8("你好");
        QTest::newRow("outside the table") << 42 << "Hello";
    }

    void lookup()
    {
        using namespace tst_tr_cpp;
        QFETCH(int, language);
        QFETCH(QString, expected);
        Tr::setLanguage(static_cast<Tr::LanguageId>(language));
        QCOMPARE(Tr::language(), static_cast<Tr::LanguageId>(language));
        QCOMPARE(sixLanguagePhrase(), expected);
    }

    void phraseByLanguageCode_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << int(Tr::German) << "Hallo";
        QTest::newRow("Spanish left out falls back to English") << int(Tr::Spanish) << "Hello";
        QTest::newRow("empty Turkish falls back") << int(Tr::Turkish) << "Hello";
        QTest::newRow("Chinese") << int(Tr::Chinese) << QString::fromUtf8("你好");
    }

    void phraseByLanguageCode()
    {
        using namespace tst_tr_cpp;
        QFETCH(int, language);
        QFETCH(QString, expected);
        Tr::setLanguage(static_cast<Tr::LanguageId>(language));
        QCOMPARE(MacroPhrases::greeting(), expected);
    }

    void missingTextsShareOneEmptyString()
    {
        using namespace tst_tr_cpp;
        Tr::setLanguage(Tr::Spanish);
        QVERIFY(phraseWithoutEnglish().isEmpty());
        QCOMPARE(&phraseWithoutEnglish(), &otherPhraseWithoutEnglish());
    }

    void referencesAreStable()
    {
        QCOMPARE(&CommonPhrases::ok(), &CommonPhrases::ok());
        const QString& english = CommonPhrases::ok();
        Tr::setLanguage(Tr::Spanish);
        QCOMPARE(english, QString("Ok"));
        QCOMPARE(CommonPhrases::ok(), QString("Aceptar"));
    }

    void onTheSpotPhrase()
    {
        Tr::setLanguage(Tr::French);
        const QString text = Tr({{Tr::English, "Map"}, {Tr::French, "Carte"}});
        QCOMPARE(text, QString("Carte"));
        QMap<Tr::LanguageId, QString> assembled;
        assembled.insert(Tr::English, QStringLiteral("See ") + "<a>" + " here");
        QCOMPARE(Tr(assembled).text(), QString("See <a> here"));
    }

    void languageCodes()
    {
        const QStringList codes{"de", "en", "es", "fr", "hu", "ro", "ru", "tr", "uk", "vi", "zh"};
        const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
        QCOMPARE(ids.size(), 11);
        for (int i = 0; i < ids.size(); ++i) {
            QCOMPARE(int(ids[i]), i);
            QCOMPARE(Tr::toLanguageCode(ids[i]), codes[i]);
            QCOMPARE(Tr::toLanguageId(codes[i]), ids[i]);
        }
    }

    void unknownLanguageCodes()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Language code not found by languageId: \"11\"");
        QCOMPARE(Tr::toLanguageCode(static_cast<Tr::LanguageId>(11)), QString("en"));
        for (const QString code : {"EN", "", "en "}) {
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable(QStringLiteral("LanguageId not found by languageCode: \"%1\"").arg(code)));
            QCOMPARE(Tr::toLanguageId(code), Tr::English);
        }
    }

    void languageNames()
    {
        const QStringList names = QString::fromUtf8(
                                      "Deutsch - German|English|Español - Spanish|Français - French|Magyar - Hungarian|"
                                      "Română - Romanian|Русский - Russian|Türkçe - Turkish|Українська - Ukrainian|"
                                      "Tiếng Việt - Vietnamese|中文 - Chinese")
                                      .split('|');
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(Tr::toLanguageName(static_cast<Tr::LanguageId>(i)), names[i]);
        QVERIFY(Tr::toLanguageName(static_cast<Tr::LanguageId>(-1)).isEmpty());
    }

    void commonPhrases_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, Tr::LanguageId language, const QString& (*phrase)(), const char* text) {
            Tr::setLanguage(language);
            QTest::newRow(name) << int(language) << phrase() << QString::fromUtf8(text);
        };
        row("ok en", Tr::English, CommonPhrases::ok, "Ok");
        row("dontSave en", Tr::English, CommonPhrases::dontSave, "Don't Save");
        row("cancel de", Tr::German, CommonPhrases::cancel, "Abbrechen");
        row("cancel es", Tr::Spanish, CommonPhrases::cancel, "Cancelar");
        row("cancel ro", Tr::Romanian, CommonPhrases::cancel, "Anulează");
        row("undo ro", Tr::Romanian, CommonPhrases::undo, "Anulează");
        row("no zh", Tr::Chinese, CommonPhrases::no, "非也。");
        row("profile zh", Tr::Chinese, CommonPhrases::profile, "配置文件");
        row("profiles zh", Tr::Chinese, CommonPhrases::profiles, "配置文件");
        row("cancel tr", Tr::Turkish, CommonPhrases::cancel, "İptal");
        row("skip ro", Tr::Romanian, CommonPhrases::skip, "Sari peste");
        row("clear ro", Tr::Romanian, CommonPhrases::clear, "Șterge");
        row("areYouSure zh", Tr::Chinese, CommonPhrases::areYouSure, "您确定吗？");
        row("undock vi", Tr::Vietnamese, CommonPhrases::undock, "Bỏ neo");
        row("options uk", Tr::Ukrainian, CommonPhrases::options, "Налаштування");
        row("undefined hu", Tr::Hungarian, CommonPhrases::undefined, "Nincs meghatározva");
        row("gotIt ru", Tr::Russian, CommonPhrases::gotIt, "Понял");
        row("update fr", Tr::French, CommonPhrases::update, "Mettre à jour");
        row("deleteText outside", static_cast<Tr::LanguageId>(11), CommonPhrases::deleteText, "Delete");
    }

    void commonPhrases()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void cancelInEveryLanguage()
    {
        const QStringList texts = QString::fromUtf8(
                                      "Abbrechen|Cancel|Cancelar|Annuler|Mégse|Anulează|Отмена|İptal|Скасувати|Hủy bỏ|取消")
                                      .split('|');
        for (Tr::LanguageId id : Tr::allLanguageIds()) {
            Tr::setLanguage(id);
            QCOMPARE(CommonPhrases::cancel(), texts[id]);
        }
    }

    void concurrentFirstUseBuildsOnce()
    {
        using namespace tst_tr_cpp;
        QFuture<const QString*> a = QtConcurrent::run([] { return &slowPhrase(); });
        QFuture<const QString*> b = QtConcurrent::run([] { return &slowPhrase(); });
        QCOMPARE(a.result(), b.result());
        QCOMPARE(*a.result(), QString("Slow"));
        QCOMPARE(slowPhraseBuilds.load(), 1);
    }
};

OC_TEST_GUILESS_MAIN(TestTr)
#include "tst_Tr.moc"
