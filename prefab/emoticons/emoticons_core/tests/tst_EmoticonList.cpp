/*
 * Checks the built-in emoticon list against fixed facts about its table: totals, order,
 * categories, lookups, titles and image files. Most tests read the shared
 * EmoticonList::instance(), while the title test builds lists of its own because titles are
 * settled in the constructor. The expected numbers and ids are written out here, so adding,
 * removing or moving a table row means updating them together. In the lookup tests an empty
 * expected id stands for a null result.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonCategory.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_core/impl/EmoticonCategoryImpl.h"
#include "emoticons_core/impl/EmoticonListImpl.h"
#include "qtaux_core/internationalization/Tr.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include "emoticons/EmoticonTestData.h"
#include "OcTest.h"
#include <QTest>

using emoticon_test_data::emoticonById;

// Qt Test runs the private slots in the order of their declaration. A slot with a partner named
// with the suffix _data runs once per row of that partner, so both have to be renamed together or
// QFETCH finds no data.
class TestEmoticonList : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheWholeTable();
    void symbolicEmoticonsFollowTheOlderOrder();
    void textCodesAreDistinct();
    void emoticonsCarryTheirRows();
    void categories_data();
    void categories();
    void categoryLookups();
    void emoticonByCodePoints_data();
    void emoticonByCodePoints();
    void symbolicEmoticonByText_data();
    void symbolicEmoticonByText();
    void emoticonBySmileImgSrc_data();
    void emoticonBySmileImgSrc();
    void smileImgTagPatternMatchesOlderTags();
    void categoryTitlesFollowTheLanguageAtConstruction_data();
    void categoryTitlesFollowTheLanguageAtConstruction();
    void everyEmoticonHasAnImageFile();
};

void TestEmoticonList::holdsTheWholeTable()
{
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->emoticons();
    QCOMPARE(emoticons.size(), 734);
    QCOMPARE(emoticons.first()->id(), QStringLiteral("grinning-face"));
    QCOMPARE(emoticons.last()->id(), QStringLiteral("down-arrow"));
    // Counts the characters below 0x10000, which take one UTF-16 unit. The other 650 of the 734
    // take a surrogate pair, so code that steps through text has to handle both lengths.
    int basicPlane = 0;
    QSet<QString> ids;
    for (const Emoticon* emoticon : emoticons) {
        const QList<uint> codePoints = emoticon->codePoints().toUcs4();
        QCOMPARE(codePoints.size(), 1);
        basicPlane += codePoints.first() < 0x10000 ? 1 : 0;
        ids.insert(emoticon->id());
        // Rows outside the older set must show the defaults of EmoticonLegacyData. The id has to
        // be null, not just empty, because isNull() tells the two apart.
        if (!emoticon->legacyFlag()) {
            QCOMPARE(emoticon->legacyIndex(), -1);
            QVERIFY(emoticon->symbolicTexts().isEmpty());
            QVERIFY(emoticon->legacyId().isNull());
        }
    }
    QCOMPARE(basicPlane, 84);
    // Ids are unique although characters are not: two rows share U+1F3AF, so only the id names one
    // row for certain.
    QCOMPARE(ids.size(), 734);
}

// The 59 entries rise strictly from index 1 to 60, which leaves room for exactly one gap. The
// checks around the broken heart place it: 42 is followed directly by 44, so 43 is the unused
// index.
void TestEmoticonList::symbolicEmoticonsFollowTheOlderOrder()
{
    const QList<const Emoticon*>& symbolic = EmoticonList::instance()->symbolicEmoticons();
    QCOMPARE(symbolic.size(), 59);
    QCOMPARE(symbolic.first()->legacyId(), QStringLiteral("smile"));
    QCOMPARE(symbolic.first()->legacyIndex(), 1);
    QCOMPARE(symbolic.at(1)->legacyId(), QStringLiteral("open-mouthed"));
    QCOMPARE(symbolic.last()->legacyId(), QStringLiteral("girl"));
    QCOMPARE(symbolic.last()->legacyIndex(), 60);
    for (int i = 1; i < symbolic.size(); ++i) {
        QVERIFY(symbolic.at(i - 1)->legacyIndex() < symbolic.at(i)->legacyIndex());
        // Compares pointers, so this proves that the symbolic list refers to objects of the main
        // list and not to copies.
        QVERIFY(EmoticonList::instance()->emoticons().contains(symbolic.at(i)));
    }
    // A position that was not found would be -1 and make at() assert, so this relies on
    // "broken-heart" being in the older set.
    const int brokenHeart = symbolic.indexOf(emoticonById(QStringLiteral("broken-heart")));
    QCOMPARE(symbolic.at(brokenHeart)->legacyIndex(), 42);
    QCOMPARE(symbolic.at(brokenHeart + 1)->id(), QStringLiteral("light-bulb"));
    QCOMPARE(symbolic.at(brokenHeart + 1)->legacyIndex(), 44);
}

// Makes sure that no text code can mean two emoticons, even to a reader that ignores letter case.
// The hash maps the lower-case form of a code to the emoticon that used it first.
void TestEmoticonList::textCodesAreDistinct()
{
    QHash<QString, const Emoticon*> emoticonByLowerCaseCode;
    int codes = 0;
    for (const Emoticon* emoticon : EmoticonList::instance()->symbolicEmoticons()) {
        QVERIFY(!emoticon->symbolicTexts().isEmpty());
        QVERIFY(emoticon->symbolicTexts().size() <= 3);
        for (const QString& code : emoticon->symbolicTexts()) {
            ++codes;
            // Codes that differ only in letter case belong to one emoticon.
            const QString lower = code.toLower();
            // ":d" and ":D" both become ":d", which is allowed here because both belong to
            // "grinning-face-with-big-eyes". The same form from another emoticon fails and prints
            // the code.
            QVERIFY2(!emoticonByLowerCaseCode.contains(lower) || emoticonByLowerCaseCode.value(lower) == emoticon,
                     qPrintable(code));
            emoticonByLowerCaseCode.insert(lower, emoticon);
            // Looks up the code as written, not its lower-case form, since the list itself
            // distinguishes case.
            QCOMPARE(EmoticonList::instance()->symbolicEmoticonByText(code), emoticon);
        }
    }
    // Case variants count separately, so ":-D", ":d" and ":D" add three to this sum.
    QCOMPARE(codes, 91);
}

void TestEmoticonList::emoticonsCarryTheirRows()
{
    const Emoticon* bigEyes = emoticonById(QStringLiteral("grinning-face-with-big-eyes"));
    QVERIFY(bigEyes);
    // The comparison includes the order, which is that of the slots in the table row.
    QCOMPARE(bigEyes->symbolicTexts(), QStringList({":-D", ":d", ":D"}));
    QCOMPARE(bigEyes->legacyId(), QStringLiteral("open-mouthed"));
    QCOMPARE(bigEyes->legacyName(), QStringLiteral("Open-mouthed"));
    QCOMPARE(bigEyes->codePoints(), QString::fromUcs4(U"\U0001F603"));
    QCOMPARE(bigEyes->svgFileName(), QStringLiteral("01-smiles/grinning-face-with-big-eyes.svg"));

    const Emoticon* thumbsUp = emoticonById(QStringLiteral("thumbs-up"));
    // The file name cannot be derived from the id: "thumbs-up" has its image in
    // "thumbs-up-sign.svg". The row has to supply both.
    QCOMPARE(thumbsUp->svgFileName(), QStringLiteral("08-hand-signs/thumbs-up-sign.svg"));
    QCOMPARE(thumbsUp->categoryName(), QStringLiteral("08-hand-signs"));

    QCOMPARE(emoticonById(QStringLiteral("zipper-mouth-face"))->legacyName(), QStringLiteral("Don't tell anyone"));
    QCOMPARE(emoticonById(QStringLiteral("sun"))->codePoints(), QString(QChar(0x2600)));
    QCOMPARE(emoticonById(QStringLiteral("question-mark"))->codePoints(), QString(QChar(0x2753)));

    // One character may stand in two categories, each time as an emoticon of its own with its own
    // id. This pair is what makes lookups by character depend on row order.
    const Emoticon* directHit = emoticonById(QStringLiteral("direct-hit"));
    const Emoticon* bullseye = emoticonById(QStringLiteral("bullseye"));
    QVERIFY(directHit != bullseye);
    QCOMPARE(directHit->codePoints(), bullseye->codePoints());
    QCOMPARE(directHit->categoryName(), QStringLiteral("05-activities"));
    QCOMPARE(bullseye->categoryName(), QStringLiteral("06-objects"));
}

// The positions follow the table, so "08-hand-signs" comes second despite its number. The counts
// add up to the whole table: 143 + 14 + 110 + 105 + 93 + 38 + 168 + 63 = 734. A row moved to
// another category changes two counts and leaves the total alone.
void TestEmoticonList::categories_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstId");
    QTest::newRow("smiles") << 0 << "01-smiles" << 143 << "grinning-face";
    QTest::newRow("hand signs come second") << 1 << "08-hand-signs" << 14 << "ok-hand";
    QTest::newRow("animals and nature") << 2 << "02-animals-and-nature" << 110 << "monkey-face";
    QTest::newRow("food and drink") << 3 << "03-food-and-drink" << 105 << "grapes";
    QTest::newRow("travel and places") << 4 << "04-travel-and-places" << 93 << "globe-showing-europe-africa";
    QTest::newRow("activities") << 5 << "05-activities" << 38 << "jack-o-lantern";
    QTest::newRow("objects") << 6 << "06-objects" << 168 << "shopping-bags";
    QTest::newRow("symbols") << 7 << "07-symbols" << 63 << "warning";
}

void TestEmoticonList::categories()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, firstId);
    const EmoticonList* list = EmoticonList::instance();
    QCOMPARE(list->categoryNames().size(), 8);
    QCOMPARE(list->categoryNames().at(position), name);
    const EmoticonCategory* category = list->categoryByName(name);
    QVERIFY(category);
    QCOMPARE(category->name(), name);
    QVERIFY(!category->displayName().isEmpty());
    // Compares addresses: the lookup must hand out the category's own list, not a copy or the
    // shared empty one.
    QCOMPARE(&list->emoticonsByCategoryName(name), &category->emoticons());
    QCOMPARE(category->emoticons().size(), count);
    QCOMPARE(category->emoticons().first()->id(), firstId);
    // Table order within the category.
    int previous = -1;
    // Starting from -1 lets index 0 pass for the very first emoticon. Each later one must stand
    // further along in the main list; an emoticon missing there gives -1 and fails at once.
    for (const Emoticon* emoticon : category->emoticons()) {
        QCOMPARE(emoticon->categoryName(), name);
        const int index = list->emoticons().indexOf(emoticon);
        QVERIFY(index > previous);
        previous = index;
    }
}

void TestEmoticonList::categoryLookups()
{
    const EmoticonList* list = EmoticonList::instance();
    // Names are compared with their letter case, so a different spelling is simply unknown and
    // gives null.
    QCOMPARE(list->categoryByName(QStringLiteral("01-SMILES")), nullptr);
    QCOMPARE(list->categoryByName(QString()), nullptr);
    const QList<const Emoticon*>& unknown = list->emoticonsByCategoryName(QStringLiteral("09-none"));
    QVERIFY(unknown.isEmpty());
    // Two different unknown names must give the same empty list object, which shows that the
    // reference does not point to a temporary.
    QCOMPARE(&list->emoticonsByCategoryName(QStringLiteral("01-SMILES")), &unknown);

    // Built directly, because the list's own categories have titles and would not show the
    // fallback to the name.
    emoticons_impl::EmoticonCategoryImpl untitled(QStringLiteral("x-name"), QString());
    QCOMPARE(untitled.displayName(), QStringLiteral("x-name"));
    emoticons_impl::EmoticonCategoryImpl titled(QStringLiteral("x-name"), QStringLiteral("Title"));
    QCOMPARE(titled.displayName(), QStringLiteral("Title"));
}

void TestEmoticonList::emoticonByCodePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::newRow("character above the basic plane") << QString::fromUcs4(U"\U0001F600") << "grinning-face";
    QTest::newRow("character in the basic plane") << QString(QChar(0x263A)) << "smiling-face";
    // The scan runs in table order and stops at the first hit. EmoticonSequenceIndex answers
    // "bullseye" for the same character, because there a later insertion replaces an earlier one.
    QTest::newRow("shared character: the earlier row") << QString::fromUcs4(U"\U0001F3AF") << "direct-hit";
    QTest::newRow("an id is no character") << "grinning-face"
                                           << "";
    QTest::newRow("empty") << ""
                           << "";
    // The whole text must equal the emoticon's character, so the first unit of a pair alone finds
    // nothing.
    QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) << "";
    // U+263A alone is found, but the appended U+FE0F makes the text two units long and therefore
    // unequal. The lookup strips nothing.
    QTest::newRow("with a variation selector") << QString::fromUcs4(U"\u263A\uFE0F") << "";
}

void TestEmoticonList::emoticonByCodePoints()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    const Emoticon* emoticon = EmoticonList::instance()->emoticonByCodePoints(text);
    // A null QString compares equal to the empty string of the data rows, so one comparison covers
    // both hits and misses.
    QCOMPARE(emoticon ? emoticon->id() : QString(), id);
}

void TestEmoticonList::symbolicEmoticonByText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("id");
    QTest::newRow("small d") << ":d"
                             << "grinning-face-with-big-eyes";
    QTest::newRow("capital D") << ":D"
                               << "grinning-face-with-big-eyes";
    QTest::newRow("nose and capital D") << ":-D"
                                        << "grinning-face-with-big-eyes";
    // The row lists ":-D", ":d" and ":D" only. Case is not folded, so this fourth spelling stays
    // unknown.
    QTest::newRow("nose and small d is no code") << ":-d"
                                                 << "";
    // ":o" is also the middle of "<:o)". Both lookups are exact, so neither code hides the other.
    QTest::newRow("short code inside a longer one") << ":o"
                                                    << "astonished-face";
    QTest::newRow("longer code") << "<:o)"
                                 << "partying-face";
    QTest::newRow("letter code, capital") << "(A)"
                                          << "smiling-face-with-halo";
    QTest::newRow("letter code, small") << "(a)"
                                        << "smiling-face-with-halo";
    QTest::newRow("apostrophe") << ":'("
                                << "crying-face";
    // Nothing is trimmed: the caller has to cut the code out of its text before asking.
    QTest::newRow("code with surrounding text") << " :-)"
                                                << "";
    QTest::newRow("part of a code") << "(ba"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEmoticonList::symbolicEmoticonByText()
{
    QFETCH(QString, code);
    QFETCH(QString, id);
    const Emoticon* emoticon = EmoticonList::instance()->symbolicEmoticonByText(code);
    QCOMPARE(emoticon ? emoticon->id() : QString(), id);
}

void TestEmoticonList::emoticonBySmileImgSrc_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("id");
    // The search finds "smile/" anywhere in the text, so a whole tag works as well as a bare
    // source. The name runs from there to the next dot, here "wink".
    QTest::newRow("whole older tag") << "<img src=\"https://example.test/img/room/smile/wink.gif\">"
                                     << "winking-face";
    QTest::newRow("source only") << "/img/room/smile/wink.gif"
                                 << "winking-face";
    QTest::newRow("older id differs from the id") << "room/smile/open-mouthed.gif"
                                                  << "grinning-face-with-big-eyes";
    QTest::newRow("older id with hyphens") << "room/smile/dont-tell-anyone.png"
                                           << "zipper-mouth-face";
    QTest::newRow("capital letter") << "room/smile/Wink.gif"
                                    << "";
    // Only the older id counts. "winking-face" is the present id of the emoticon whose older id is
    // "wink".
    QTest::newRow("not an older id") << "room/smile/winking-face.gif"
                                     << "";
    // The pattern wants the slash right after "smile", so "smiles/" does not match.
    QTest::newRow("no smile folder") << "room/smiles/wink.gif"
                                     << "";
    // Without a dot the name reaches the end of the text. The partial match option then reports a
    // partial match, for which hasMatch() is false.
    QTest::newRow("name runs to the end") << "room/smile/wink"
                                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEmoticonList::emoticonBySmileImgSrc()
{
    QFETCH(QString, src);
    QFETCH(QString, id);
    const Emoticon* emoticon = EmoticonList::instance()->emoticonBySmileImgSrc(src);
    QCOMPARE(emoticon ? emoticon->id() : QString(), id);
}

void TestEmoticonList::smileImgTagPatternMatchesOlderTags()
{
    const QString& pattern = EmoticonList::instance()->smileImgTagPattern();
    // Pins the exact text, since users of the pattern depend on its single capture group.
    QCOMPARE(pattern, QStringLiteral(R"(<img src=\"([^\"]+\/room\/smile\/[^>]+)>)"));
    // The same address on a second call shows that the reference is to one lasting string.
    QCOMPARE(&EmoticonList::instance()->smileImgTagPattern(), &pattern);
    const QRegularExpression expression(pattern);
    QVERIFY(expression.isValid());
    const QRegularExpressionMatch match =
        expression.match(QStringLiteral("hi <img src=\"/img/room/smile/wink.gif\" alt=\";)\"> there"));
    QVERIFY(match.hasMatch());
    // The group starts inside the quotes but ends only before ">", so it also takes in the closing
    // quote and the alt attribute. emoticonBySmileImgSrc() can still use it, because it reads no
    // further than the first dot after "smile/".
    QCOMPARE(match.captured(1), QStringLiteral("/img/room/smile/wink.gif\" alt=\";)\""));
    QVERIFY(!expression.match(QStringLiteral("<img src=\"/img/room/wink.gif\">")).hasMatch());
}

// The language travels as an int and is cast back in the test. The Spanish food row and the
// Vietnamese rows cover languages without a text of their own, which get the English title.
void TestEmoticonList::categoryTitlesFollowTheLanguageAtConstruction_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("title");
    QTest::newRow("en food") << int(Tr::English) << "03-food-and-drink"
                             << "Food & Drink";
    QTest::newRow("es food has no text of its own") << int(Tr::Spanish) << "03-food-and-drink"
                                                    << "Food & Drink";
    QTest::newRow("ru food") << int(Tr::Russian) << "03-food-and-drink" << QString::fromUtf8("Еда и напитки");
    QTest::newRow("de hand signs") << int(Tr::German) << "08-hand-signs"
                                   << "Handzeichen";
    QTest::newRow("fr smiles") << int(Tr::French) << "01-smiles"
                               << "Emoji";
    QTest::newRow("vi travel is English") << int(Tr::Vietnamese) << "04-travel-and-places"
                                          << "Travel & Places";
    QTest::newRow("vi symbols is English") << int(Tr::Vietnamese) << "07-symbols"
                                           << "Symbols";
    QTest::newRow("zh objects") << int(Tr::Chinese) << "06-objects" << QString::fromUtf8("物品");
}

void TestEmoticonList::categoryTitlesFollowTheLanguageAtConstruction()
{
    QFETCH(int, language);
    QFETCH(QString, category);
    QFETCH(QString, title);
    // The language is state outside the list, so it is remembered here and put back at the end for
    // the tests that follow.
    const Tr::LanguageId previous = Tr::language();
    Tr::setLanguage(Tr::LanguageId(language));
    const emoticons_impl::EmoticonListImpl list;
    // Switches to a language other than the one the list was built in, German becoming Russian and
    // the rest German. A title looked up only now would follow the switch; the stored one must
    // not.
    Tr::setLanguage(language == Tr::German ? Tr::Russian : Tr::German);
    QCOMPARE(list.categoryByName(category)->displayName(), title);
    Tr::setLanguage(previous);
}

void TestEmoticonList::everyEmoticonHasAnImageFile()
{
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        // Joins the resource folder and the table's relative name, for example
        // ":/svg_emoticons_impl/08-hand-signs/thumbs-up-sign.svg". The list's constructor
        // registers the resources, so instance() has to run before the first path is checked, as
        // it does in the loop header.
        const QString path = QStringLiteral(":/svg_emoticons_impl/") + emoticon->svgFileName();
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

OC_TEST_GUILESS_MAIN(TestEmoticonList)
#include "tst_EmoticonList.moc"
