/*
 * Checks the two adapters through which a message editor gets its view settings and its spell
 * checking from a profile. The settings tests change a config section, then look at the adapter's
 * signals, values and fonts. The spell-checking tests go from the one checker that all adapters of
 * a profile share, through the underlines in live editors, to the mapping of tokens. All of them
 * use the same default profile, so each font test stores both zoom and family itself.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/TextMessageEditorSpellCheckerImpl.h"
#include "input_pane/impl/TextMessageEditorViewConfigImpl.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/FontUtil.h"
#include "spell_checker/SpellChecker.h"
#include "qtaux_gui/Typography.h"
#include "application_config_core/Profile.h"
#include "config/RegionalConfig.h"
#include "config/TextMessageEditorConfig.h"
#include "config/ViewConfig.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTest>

#include <functional>
#include <limits>

namespace tst_editor_adapters_cpp {

// The words the editor's spell checking underlines, in text order.
QStringList underlinedWords(TextMessageEditor* editor)
{
    QStringList words;
    // The text lives in a QTextEdit inside the editor; it has to exist, since the result is used
    // without a check.
    const QTextDocument* document = editor->findChild<QTextEdit*>()->document();
    // Formats belong to a block's layout and their starts count from that block, so each range is
    // cut from its own block's text. In "zqorvanix wordz" a range with start 10 and length 5
    // yields "wordz".
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            // Only the wavy underline marks a spelling error here; other formats of the layout are
            // passed over.
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words.append(block.text().mid(range.start, range.length));
        }
    }
    return words;
}

} // namespace tst_editor_adapters_cpp

using namespace input_pane_test;
using namespace input_pane_impl;

// The editor's settings and spell checking as the profile gives them.
class TestEditorAdapters : public QObject
{
    Q_OBJECT

private:
    // One store serves the whole run rather than one per test, so no test may count on untouched
    // settings.
    TemporarySettingsStore m_store;

    // Works out the font independently from the application's font. The size is stepped up before
    // it is scaled, so the zoom multiplies the stepped size: at 1.5 the result is larger than 1.5
    // times the application font, which fontsTakeZoomAndFamily checks at its end.
    static QFont expectedFont(const QString& family, double zoom, const QPaintDevice* device)
    {
        QFont font = QGuiApplication::font();
        FontUtil::stepFontSize(2, &font, device);
        font.setFamily(family);
        FontUtil::scaleFontSize(zoom, &font);
        return font;
    }

private slots:
    void updatedOncePerRelevantChange()
    {
        TextMessageEditorViewConfigImpl config(defaultProfile(), nullptr);
        QSignalSpy updated(&config, &TextMessageEditorViewConfig::updated);

        // Ten is added to whatever is stored, so the value really changes; storing the same value
        // again would not show that a change is announced.
        changeSection<TextMessageEditorConfig>([](auto& section) { section.setZoomPercent(section.zoomPercent() + 10); });
        QCOMPARE(updated.size(), 1);
        changeSection<TextMessageEditorConfig>([](auto& section) { section.setFontFamily("Some Family"); });
        QCOMPARE(updated.size(), 2);
        // A real change as well, but in a section the editor's settings do not depend on: the
        // count must stay at 2.
        changeSection<ViewConfig>([](auto& section) { section.setSplitModeEnabled(!section.isSplitModeEnabled()); });
        QCOMPARE(updated.size(), 2);

        // The direction is written to the profile, whose update may arrive later, so the test
        // waits for it before it counts the third signal.
        QSignalSpy profileUpdated(defaultProfile(), &Profile::profileUpdated);
        config.setLayoutDirection(Qt::RightToLeft);
        QTRY_VERIFY(!profileUpdated.isEmpty());
        QCOMPARE(updated.size(), 3);
        QVERIFY(config.isRightToLeft());
        QVERIFY(RegionalConfig::getFrom(defaultProfile()).useRTL());
        // The adapter must answer with the new direction at once, without waiting for the profile.
        config.setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!config.isRightToLeft());

        changeSection<TextMessageEditorConfig>([](auto& section) { section.setEnterKeyBehavior(3); });
        QCOMPARE(config.enterKeyBehavior(), EnterKeyBehavior::fromInt(3));
        // The test sets none of these three; they are what the adapter answers by itself.
        QVERIFY(config.useSymbolicEmoticons());
        QVERIFY(config.isFileDropEnabled());
        QVERIFY(!config.useMMenuContextMenu());
    }

    void fontsTakeZoomAndFamily()
    {
        changeSection<TextMessageEditorConfig>([](auto& section) {
            section.setZoomPercent(150);
            section.setFontFamily("Noto Serif");
        });
        // Made after the settings were stored, so this covers what the adapter reads at its start,
        // not how it reacts to a change.
        TextMessageEditorViewConfigImpl config(defaultProfile(), nullptr);
        // Never shown; it only serves as the paint device the font sizes are worked out for.
        QWidget device;
        const QFont font = config.font(&device);
        QCOMPARE(font, expectedFont("Noto Serif", 1.5, &device));
        QCOMPARE(font.family(), QStringLiteral("Noto Serif"));

        // The secondary font takes the same zoom but not the configured family: it uses the
        // monospace family, at the same point size as the main font.
        const QFont fixed = config.secondaryFont(&device);
        const QString fixedFamily = Typography::instance()->monospaceFont().family();
        QCOMPARE(fixed, expectedFont(fixedFamily, 1.5, &device));
        QCOMPARE(fixed.pointSizeF(), font.pointSizeF());
        QVERIFY(fixed.pointSizeF() > QGuiApplication::font().pointSizeF() * 1.5);
    }

    // The zoom is a stored setting a user can edit: the editor's text is
    // sized within the range the options page offers.
    void storedZoomStaysInTheOfferedRange_data()
    {
        // The factors show the range as 75 to 250 percent: a stored 0 gives 0.75, and 251, just
        // one above, gives 2.5. The int limits make sure that no arithmetic overflows before the
        // value is bounded.
        QTest::addColumn<int>("storedZoom");
        QTest::addColumn<double>("factor");
        QTest::newRow("in range") << 150 << 1.5;
        QTest::newRow("zero") << 0 << 0.75;
        QTest::newRow("negative") << -100 << 0.75;
        QTest::newRow("int32 min") << std::numeric_limits<int>::min() << 0.75;
        QTest::newRow("above the range") << 251 << 2.5;
        QTest::newRow("a million") << 1000000 << 2.5;
        QTest::newRow("int32 max") << std::numeric_limits<int>::max() << 2.5;
    }

    void storedZoomStaysInTheOfferedRange()
    {
        QFETCH(int, storedZoom);
        QFETCH(double, factor);
        // Only the resulting font is compared, so it does not matter to the test whether the
        // config section or the adapter bounds the value.
        changeSection<TextMessageEditorConfig>([storedZoom](auto& section) {
            section.setZoomPercent(storedZoom);
            section.setFontFamily("Noto Serif");
        });
        TextMessageEditorViewConfigImpl config(defaultProfile(), nullptr);
        QWidget device;
        QCOMPARE(config.font(&device), expectedFont("Noto Serif", factor, &device));
    }

    void oneSpellCheckerPerProfile()
    {
        // Declared before the adapters and so destroyed after them.
        QObject owner;
        TextMessageEditorSpellCheckerImpl first(defaultProfile(), &owner);
        TextMessageEditorSpellCheckerImpl second(defaultProfile(), &owner);
        QCOMPARE(first.spellChecker(), second.spellChecker());
        // The checker is a child of the profile, not of an adapter, so it stays when the adapter
        // that first asked for it goes.
        QCOMPARE(first.spellChecker()->parent(), defaultProfile());
        QCOMPARE(first.spellChecker()->objectName(), QStringLiteral("SpellChecker"));
        QCOMPARE(defaultProfile()->findChildren<SpellChecker*>().size(), 1);

        // What the shared checker announces, a word added through either
        // adapter included, reaches the editors of both.
        QSignalSpy firstConfigured(&first, &TextMessageEditorSpellChecker::configured);
        QSignalSpy secondConfigured(&second, &TextMessageEditorSpellChecker::configured);
        first.addWordToUserDictionary("Quorvanese");
        QCOMPARE(firstConfigured.size(), 1);
        QCOMPARE(secondConfigured.size(), 1);
        // Emitted on the shared checker itself, to show that both adapters pass its signal on and
        // not just their own additions.
        emit first.spellChecker()->configured();
        QCOMPARE(firstConfigured.size(), 2);
        QCOMPARE(secondConfigured.size(), 2);
    }

    // The editors of two rooms of one profile: a word added to the user
    // dictionary from one loses its underline in both.
    void aWordAddedInOneRoomIsRightInEveryRoom()
    {
        using namespace tst_editor_adapters_cpp;
        // Parent of both editors, which go with it at the end of the test.
        QWidget host;
        QList<TextMessageEditor*> editors;
        QList<TextMessageEditorSpellCheckerImpl*> checkers;
        for (int room = 0; room < 2; ++room) {
            TextMessageEditor* editor =
                TextMessageEditor::create(new TextMessageEditorViewConfigImpl(defaultProfile(), &host), &host);
            // Each editor gets an adapter of its own, so the word can reach the second editor only
            // through the checker they share.
            checkers.append(new TextMessageEditorSpellCheckerImpl(defaultProfile(), editor));
            editor->setSpellChecker(checkers.last());
            // Both are invented words, so both start out underlined.
            editor->setText(QStringLiteral("zqorvanix wordz"));
            editors.append(editor);
        }
        // Dictionaries still loading take every word.
        for (TextMessageEditor* editor : editors)
            QTRY_COMPARE(underlinedWords(editor), QStringList({"zqorvanix", "wordz"}));

        // The comparison that follows does not wait: the underline must be gone from both editors
        // by the time this call returns.
        checkers.first()->addWordToUserDictionary(QStringLiteral("zqorvanix"));
        for (TextMessageEditor* editor : editors)
            QCOMPARE(underlinedWords(editor), QStringList({"wordz"}));
    }

    void tokensKeepOrderTypeAndStart()
    {
        TextMessageEditorSpellCheckerImpl adapter(defaultProfile(), nullptr);
        // Mixes plain words, separators, a web address and a mail address, so that every token
        // type turns up.
        const QString text = QStringLiteral("Hi, see www.example.com or mail ann@example.org!");
        const QList<TextMessageEditorSpellChecker::Token> tokens = adapter.tokenize(text);
        // The checker's own tokenizer is the reference; the adapter must give the same tokens in
        // the same order.
        SpellCheckerTokenizeResult expected = SpellChecker::tokenize(text, 0);
        int count = 0;
        QSet<int> types;
        while (expected.hasNext()) {
            const SpellCheckerTextToken token = expected.next();
            // Stops the test before at() is called with an index past the end, should the adapter
            // return too few tokens.
            QVERIFY(count < tokens.size());
            const TextMessageEditorSpellChecker::Token& mapped = tokens.at(count++);
            QVERIFY(!mapped.isNull);
            QCOMPARE(int(mapped.type), int(token.tokenType()));
            QCOMPARE(mapped.text, token.data());
            QCOMPARE(mapped.position, int(token.charRange().startIndex()));
            // The position must index the original text: "see" in "Hi, see" starts at 4, after two
            // letters, a comma and a blank.
            QCOMPARE(text.mid(mapped.position, mapped.text.size()), mapped.text);
            types.insert(int(mapped.type));
        }
        // Catches extra tokens at the end, which the loop would not notice.
        QCOMPARE(tokens.size(), count);
        // Proves that the text really exercised all four types; otherwise the type comparison
        // could pass on words alone.
        QCOMPARE(types, (QSet<int>{0, 1, 2, 3}));
        QVERIFY(adapter.tokenize(QString()).isEmpty());
        QCOMPARE(adapter.isWordSeparator(' '), SpellChecker::isWordSeparator(' '));
    }
};

// The generated moc code is included below because the class with Q_OBJECT is defined in this
// source file.
OC_TEST_MAIN(TestEditorAdapters)

#include "tst_EditorAdapters.moc"
