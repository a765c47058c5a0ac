/*
 * Checks the texts of the pane's menus, dialogs and typing strip in every listed language.
 * languages_data makes one row per language and says whether it has its own translations;
 * languages then switches Tr and compares each phrase with the English table. A language without
 * translations has to give the English text exactly.
 */
#include "text_message_pane/impl/TextMessagePanePhrases.h"

#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include <QTest>

using namespace text_message_pane_impl;

namespace tst_text_message_pane_phrases_cpp {

using Phrase = const QString& (*)();

// Holds pointers to the phrase functions instead of their results, so each text is looked up after
// the language has been switched and not when the table is first built.
const QList<QPair<Phrase, QString>>& englishTexts()
{
    using P = TextMessagePanePhrases;
    static const QList<QPair<Phrase, QString>> texts{
        {&P::isTyping, "%1 is typing..."},
        {&P::areTyping, "%1 are typing..."},
        {&P::openLink, "Open link"},
        {&P::copyLinkAddress, "Copy link address"},
        {&P::copyImage, "Copy image"},
        {&P::saveImageAs, "Save image as..."},
        {&P::copyMessageText, "Copy message text"},
        {&P::copyChatText, "Copy chat text"},
        {&P::copySelection, "Copy selection"},
        {&P::saveThisMessageAsCannedResponse, "Save this message as canned response"},
        {&P::editMessage, "Edit message"},
        {&P::deleteThisMessage, "Delete this message"},
        {&P::optionDisabledByAccountAdmin,
         "This option is currently disabled for you and can be enabled by the account admin"},
        {&P::messageDeletionConfirmation, "Message deletion confirmation"},
        {&P::messageWillBePermanentlyDeleted, "The message will be permanently deleted for all chat participants."},
        {&P::proceed, "Proceed?"},
        {&P::yes, "Yes"},
        {&P::no, "No"},
        {&P::copyNickname, "Copy Nickname"},
    };
    return texts;
}

} // namespace tst_text_message_pane_phrases_cpp

class TestTextMessagePanePhrases : public QObject
{
    Q_OBJECT

private slots:
    // The language is global state. Qt Test calls cleanup after every row, also a failed one, so
    // no row passes its language on.
    void cleanup() { Tr::setLanguage(Tr::English); }
    void languages_data();
    void languages();
};

void TestTextMessagePanePhrases::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << int(Tr::English) << false;
    // These languages can be selected but are expected to fall back to English.
    for (Tr::LanguageId id : {Tr::Spanish, Tr::Hungarian, Tr::Romanian, Tr::Turkish, Tr::Ukrainian})
        QTest::newRow(qPrintable(Tr::toLanguageName(id))) << int(id) << false;
    for (Tr::LanguageId id : {Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese})
        QTest::newRow(qPrintable(Tr::toLanguageName(id))) << int(id) << true;
}

void TestTextMessagePanePhrases::languages()
{
    using namespace tst_text_message_pane_phrases_cpp;
    QFETCH(int, language);
    QFETCH(bool, translated);
    Tr::setLanguage(Tr::LanguageId(language));
    for (const auto& [phrase, english] : englishTexts()) {
        const QString text = phrase();
        // The English text serves as the failure message, since the row names only the language
        // and not the phrase.
        QVERIFY2(!text.isEmpty(), qPrintable(english));
        if (translated) {
            // "Yes"/"No" and the like differ too; the placeholder stays.
            QVERIFY2(text != english, qPrintable(english));
            QCOMPARE(text.contains(QStringLiteral("%1")), english.contains(QStringLiteral("%1")));
            // U+2026 is the single-character ellipsis; translations have to write three full
            // stops, as the English texts do.
            QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
        } else {
            QCOMPARE(text, english);
        }
    }
}

OC_TEST_MAIN(TestTextMessagePanePhrases)
#include "tst_TextMessagePanePhrases.moc"
