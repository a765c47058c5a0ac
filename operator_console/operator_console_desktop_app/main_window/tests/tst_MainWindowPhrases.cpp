/*
 * Checks the translated phrases of the main window against expected texts, and checks that
 * languages without a translation fall back to English. Every phrase is read through a static
 * function that answers in the language last set with Tr::setLanguage(), so a test sets the
 * language first and calls the phrase afterwards. That language is shared by the whole process,
 * and cleanup() puts it back to English after each test function or data row.
 */
#include "main_window/impl/MainWindowPhrases.h"

#include "OcTest.h"

#include "qtaux_core/internationalization/Tr.h"

#include <QTest>

class TestMainWindowPhrases : public QObject
{
    Q_OBJECT

private slots:
    // Without this, a test that sets no language itself, such as textsKeptAsStored(), would run in
    // whatever language the one before it left behind.
    void cleanup() { Tr::setLanguage(Tr::English); }

    void textsInTheirLanguages_data()
    {
        // The language travels as int and is cast back to Tr::LanguageId in the test. The other
        // columns hold complete texts, with the account name "acme" already filled in.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("hideToSystemTray");
        QTest::addColumn<QString>("noSuchAccount");
        QTest::newRow("English") << int(Tr::English) << "Close"
                                 << "Ok"
                                 << "Hide to System Tray"
                                 << "No such account: \"acme\"";
        QTest::newRow("Russian") << int(Tr::Russian) << "Закрыть"
                                 << "ОК"
                                 << "Спрятать в область уведомлений"
                                 << "Учетная запись \"acme\" не найдена";
        // The Chinese text has typographic quotation marks, written as escapes so that they can't
        // be mistaken for the plain ones used in the other rows.
        QTest::newRow("Chinese") << int(Tr::Chinese) << "关闭"
                                 << "确定"
                                 << "隐藏到 系统托盘"
                                 << "没有此类帐户：\u201cacme\u201d";
        // The two letters are U+041E and U+041A, which look like Latin "OK" but don't compare
        // equal to it. The escapes keep an editor or a reader from "correcting" them unseen.
        QTest::newRow("German, its Ok in Cyrillic letters")
            << int(Tr::German) << "Schließen"
            << "\u041e\u041a"
            << "Einblenden in: Systemfach"
            << "Konto \"acme\" wird nicht gefunden";
        QTest::newRow("French") << int(Tr::French) << "Fermer"
                                << "OK"
                                << "Masquer dans la barre d'état système"
                                << "Pas de compte avec ce nom : \"acme\"";
        QTest::newRow("Vietnamese") << int(Tr::Vietnamese) << "Đóng"
                                    << "OK"
                                    << "Ẩn vào Khay hệ thống"
                                    << "Không có tài khoản nào tên: \"acme\"";
        // These languages have no translation of these four phrases, so the English texts are
        // expected. Once one of them gets a translation, it needs a row of its own above.
        for (Tr::LanguageId id : {Tr::Spanish, Tr::Hungarian, Tr::Romanian, Tr::Turkish, Tr::Ukrainian}) {
            QTest::newRow(qPrintable("English for " + Tr::toLanguageCode(id)))
                << int(id) << "Close"
                << "Ok"
                << "Hide to System Tray"
                << "No such account: \"acme\"";
        }
    }

    void textsInTheirLanguages()
    {
        QFETCH(int, language);
        Tr::setLanguage(Tr::LanguageId(language));
        // QTEST compares with the named column of the current row, so the names here must match
        // those in textsInTheirLanguages_data().
        QTEST(MainWindowPhrases::close(), "close");
        QTEST(MainWindowPhrases::ok(), "ok");
        // The phrase is stored in two parts and joined by a space: "Hide to" and "System Tray"
        // give "Hide to System Tray". The space is added for every language, which is why the
        // Chinese text in the table has one too.
        QTEST(MainWindowPhrases::hideTo() + ' ' + MainWindowPhrases::systemTray(), "hideToSystemTray");
        // arg() replaces the placeholder in the phrase, so a translation that lost it would fail
        // here for want of "acme".
        QTEST(MainWindowPhrases::noSuchAccount().arg("acme"), "noSuchAccount");
    }

    // The box of an account without a secure chat server speaks every
    // language of the program.
    void noSecureChatServerBoxInEveryLanguage()
    {
        Tr::setLanguage(Tr::English);
        // The English texts are copied before the language changes and serve as the baseline for
        // all the others.
        const QStringList english{MainWindowPhrases::noSecureConnection(), MainWindowPhrases::noSecureChatServer(),
                                  MainWindowPhrases::contactCustomerService()};
        for (Tr::LanguageId id : Tr::allLanguageIds()) {
            // English would be compared with itself and fail the check for a difference.
            if (id == Tr::English)
                continue;
            Tr::setLanguage(id);
            const QStringList texts{MainWindowPhrases::noSecureConnection(), MainWindowPhrases::noSecureChatServer(),
                                    MainWindowPhrases::contactCustomerService()};
            // A text equal to the English one means that the phrase fell back, which is not
            // allowed for this box. The failure message is the language code.
            for (int i = 0; i < texts.size(); ++i)
                QVERIFY2(!texts[i].isEmpty() && texts[i] != english[i], qPrintable(Tr::toLanguageCode(id)));
            QVERIFY2(texts[1].contains(QStringLiteral("%1")), qPrintable(Tr::toLanguageCode(id)));
        }
        Tr::setLanguage(Tr::German);
        // One exact text besides the general checks, since "different from English" would also
        // accept a text from the wrong language.
        QCOMPARE(MainWindowPhrases::noSecureConnection(), QStringLiteral("Keine sichere Verbindung"));
    }

    void phrasesWithFewerLanguagesFallBackToEnglish()
    {
        // The fallback works per phrase, not per language: in French the about text comes out in
        // English while the main menu is translated.
        Tr::setLanguage(Tr::French);
        QCOMPARE(MainWindowPhrases::aboutOperatorConsole(), QStringLiteral("About Quorvane Operator Console"));
        QCOMPARE(MainWindowPhrases::mainMenu(), QStringLiteral("Menu principal"));
        Tr::setLanguage(Tr::German);
        QCOMPARE(MainWindowPhrases::companyName(), QStringLiteral("Quorvane Software, Inc."));
    }

    void textsKeptAsStored()
    {
        // "сhannel" begins with the Cyrillic small letter es.
        QCOMPARE(MainWindowPhrases::distributionChannel(), QStringLiteral("Distribution \u0441hannel:"));
        QCOMPARE(MainWindowPhrases::cannotTransferFileInviteVisitorFirst(),
                 QStringLiteral("Cannot transfer file. Invite a visitor first."));
    }

    void noPhraseIsEmptyInAnyLanguage()
    {
        using Phrase = const QString& (*)();
        // Function pointers are kept, not strings, so that each phrase is fetched anew after every
        // language change. The list is written by hand: a new phrase is covered only once it is
        // added here. The three texts of the secure chat server box are not in it, as they have
        // their own test.
        const QList<Phrase> phrases = {&MainWindowPhrases::close, &MainWindowPhrases::aboutOperatorConsole,
                                       &MainWindowPhrases::mainMenu, &MainWindowPhrases::showOperatorConsole, &MainWindowPhrases::hideTo,
                                       &MainWindowPhrases::systemTray, &MainWindowPhrases::cannedResponses, &MainWindowPhrases::blockedIps,
                                       &MainWindowPhrases::optionDisabledByAdmin, &MainWindowPhrases::menuBar, &MainWindowPhrases::sidebar,
                                       &MainWindowPhrases::statusBar, &MainWindowPhrases::splitMode, &MainWindowPhrases::filesTransferManager,
                                       &MainWindowPhrases::aboutLiveChatOperatorConsole, &MainWindowPhrases::operatorConsoleVersion,
                                       &MainWindowPhrases::build, &MainWindowPhrases::platform, &MainWindowPhrases::distributionChannel,
                                       &MainWindowPhrases::legalNotice, &MainWindowPhrases::companyName, &MainWindowPhrases::streetAddress,
                                       &MainWindowPhrases::cityStateZip, &MainWindowPhrases::nationwideTollFree,
                                       &MainWindowPhrases::cityPhoneLabel, &MainWindowPhrases::fax, &MainWindowPhrases::serviceOfferedUnderThe,
                                       &MainWindowPhrases::termsOfService, &MainWindowPhrases::ok, &MainWindowPhrases::noSuchAccount,
                                       &MainWindowPhrases::accountNotFound, &MainWindowPhrases::checkAccountNameSpelling,
                                       &MainWindowPhrases::contactCustomerServiceIfLoginProblemsPersist, &MainWindowPhrases::moreInfo,
                                       &MainWindowPhrases::operatorLoginError, &MainWindowPhrases::sendScreenshotToCurrentChatRoom,
                                       &MainWindowPhrases::send, &MainWindowPhrases::copyToClipboard, &MainWindowPhrases::cannotTransferFile,
                                       &MainWindowPhrases::cannotTransferFileInviteVisitorFirst};
        for (Tr::LanguageId language : Tr::allLanguageIds()) {
            Tr::setLanguage(language);
            for (Phrase phrase : phrases) {
                QVERIFY(!phrase().isEmpty());
                // A phrase must also stay on one line in every language, so a line break in a
                // translation counts as a failure.
                QVERIFY(!phrase().contains('\n'));
            }
        }
    }
};

// Only strings are compared and no widget is created, so this test uses the main function without
// a GUI, unlike the window tests.
OC_TEST_GUILESS_MAIN(TestMainWindowPhrases)
#include "tst_MainWindowPhrases.moc"
