/*
 * Exercises the model's enumeration classes and the language code registry through their public
 * calls. Conversions from numbers and names are packed as callables in data tables, so one shared
 * check can run them for classes that have no common base, and it registers the expected fallback
 * log before the call. Other tests compare printed forms, for known values and for values outside
 * the known set. Two pieces of state outlive a test: the language set through Tr, which is put
 * back after each one, and the registry instance, which keeps every code added to it, so the order
 * of the registry tests matters.
 */
#include "model_core/model_entities/BillingMessageType.h"
#include "model_core/model_entities/CannedResponseOwnerType.h"
#include "model_core/model_entities/DisplayEventSeverity.h"
#include "model_core/model_entities/OperatorPresenceStatus.h"
#include "model_core/model_entities/RoomRelationType.h"
#include "model_core/model_entities/RoomStatus.h"
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"
#include "model_core/model_entities/TextMessageType.h"
#include "model_core/model_entities/VisitorPresenceStatus.h"
#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>

#include <functional>

class tst_ModelEnumerations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, also after a failed one. A test
    // that stops while the language is German or Russian would otherwise change the display names
    // later tests compare.
    void cleanup() { Tr::setLanguage(Tr::English); }

    void fromInt_data();
    void fromInt();
    void fromName_data();
    void fromName();
    void dumps_data();
    void dumps();
    void unknownValueIsNamedByItsNumber();
    void presenceDisplayNameFollowsLanguage();
    void registryLookups();
    // Must stay behind registryLookups(): Qt Test runs the slots in declaration order, and the
    // code added here stays in the shared instance. Run first, it would turn the 41 names expected
    // there into 42 and give "xx" a name.
    void registryAddsUnknownCodesOnce();

private:
    // Not a slot, so Qt Test does not run it as a test of its own. It fetches from the current
    // data row and therefore works just for tests whose table has the columns conversion, expected
    // and log.
    void checkConversion();
};

// Converts a number or a name through the class under test and returns its
// value; the log text is what a fallback must write, empty when none.
using Conversion = std::function<int()>;
// Test data columns are stored through Qt's meta-type system, so addColumn() and QFETCH need the
// callable to be a known type.
Q_DECLARE_METATYPE(Conversion)

void tst_ModelEnumerations::fromInt_data()
{
    // The column holds a callable and not its result: converting here would write the fallback
    // logs while the table is being built, before the check has registered them as expected.
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("operator away") << Conversion([] { return OperatorPresenceStatus::fromInt(3).value(); }) << 3
                                   << QString();
    // 0 and 4 are the neighbours of the values 1 to 3 used for operators in these tests. Both must
    // end as 1 and be logged, which pins the two ends of the accepted range.
    QTest::newRow("operator 0") << Conversion([] { return OperatorPresenceStatus::fromInt(0).value(); }) << 1
                                << "Unexpected value: 0";
    QTest::newRow("operator 4") << Conversion([] { return OperatorPresenceStatus::fromInt(4).value(); }) << 1
                                << "Unexpected value: 4";
    QTest::newRow("visitor offsite") << Conversion([] { return VisitorPresenceStatus::fromInt(2).value(); }) << 2
                                     << QString();
    // The range differs by class: 3 is a valid operator presence but falls back to 1 for a
    // visitor. The log wording differs too ("intValue" here, "value" above) and has to match
    // exactly.
    QTest::newRow("visitor 3") << Conversion([] { return VisitorPresenceStatus::fromInt(3).value(); }) << 1
                               << "Unexpected intValue: 3";
    QTest::newRow("owner department") << Conversion([] { return CannedResponseOwnerType::fromInt(2).value(); })
                                      << 2 << QString();
    QTest::newRow("owner 0") << Conversion([] { return CannedResponseOwnerType::fromInt(0).value(); }) << 1
                             << "Unexpected intValue: 0";
    QTest::newRow("severity info") << Conversion([] { return DisplayEventSeverity::fromInt(1).value(); }) << 1
                                   << QString();
    // Severities start at 0, so here the fallback is 0 and the first refused number is 2. The row
    // above expects 1, a result the fallback could not produce.
    QTest::newRow("severity 2") << Conversion([] { return DisplayEventSeverity::fromInt(2).value(); }) << 0
                                << "Unexpected intValue: 2";
}

void tst_ModelEnumerations::fromInt()
{
    checkConversion();
}

void tst_ModelEnumerations::checkConversion()
{
    QFETCH(Conversion, conversion);
    QFETCH(int, expected);
    QFETCH(QString, log);
    // The message has to be registered before the conversion runs. Qt Test fails the test if a
    // registered message never arrives, so a fallback that stays silent is caught as well as one
    // with a wrong value. An empty log registers nothing.
    if (!log.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, log.toUtf8());
    }
    QCOMPARE(conversion(), expected);
}

void tst_ModelEnumerations::fromName_data()
{
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("room missed") << Conversion([] { return RoomStatus::fromName("visitor-missed").value(); }) << 3
                                 << QString();
    // Matching is case-sensitive: the capitalised name is refused and ends as 1, the fallback for
    // rooms. The other three classes in this table fall back to 0.
    QTest::newRow("room Regular") << Conversion([] { return RoomStatus::fromName("Regular").value(); }) << 1
                                  << "Unexpected name: \"Regular\"";
    QTest::newRow("relation monitor") << Conversion([] { return RoomRelationType::fromName("monitor").value(); })
                                      << 2 << QString();
    // Names are not trimmed before they are compared. The quotes are part of the logged text and
    // make the trailing blank visible.
    QTest::newRow("relation trailing blank")
        << Conversion([] { return RoomRelationType::fromName("monitor ").value(); }) << 0
        << "Unexpected name: \"monitor \"";
    QTest::newRow("message operator") << Conversion([] { return TextMessageType::fromName("operator").value(); })
                                      << 2 << QString();
    // An empty name gets no special treatment: it is logged and falls back like any other unknown
    // name.
    QTest::newRow("message empty") << Conversion([] { return TextMessageType::fromName("").value(); }) << 0
                                   << "Unexpected name: \"\"";
    QTest::newRow("billing custom") << Conversion([] { return BillingMessageType::fromName("custom").value(); })
                                    << 2 << QString();
    QTest::newRow("billing unknown") << Conversion([] { return BillingMessageType::fromName("other").value(); })
                                     << 0 << "Unexpected name: \"other\"";
}

void tst_ModelEnumerations::fromName()
{
    checkConversion();
}

void tst_ModelEnumerations::dumps_data()
{
    QTest::addColumn<QString>("dump");
    QTest::addColumn<QString>("expected");

    // Unlike the conversions, the texts are produced while the table is built, so they are in the
    // language current at that moment.
    QTest::newRow("operator") << OperatorPresenceStatus(3).toString() << "OperatorPresenceStatus[m_value=Away]";
    QTest::newRow("visitor") << VisitorPresenceStatus(1).toString() << "VisitorPresenceStatus[m_value=OnSite]";
    QTest::newRow("room") << RoomStatus(2).toString() << "RoomStatus[m_value=visitor-calling]";
    QTest::newRow("relation") << RoomRelationType(1).toString() << "RoomRelationType[m_value=talker]";
    // The text and billing message types both print as "MessageType", so the class cannot be told
    // from the dump alone.
    QTest::newRow("message") << TextMessageType(1).toString() << "MessageType[m_value=visitor]";
    QTest::newRow("billing") << BillingMessageType(2).toString() << "MessageType[m_value=custom]";
    QTest::newRow("owner") << CannedResponseOwnerType(3).toString() << "CannedResponseOwnerType[m_value=Operator]";
    QTest::newRow("severity") << DisplayEventSeverity(0).toString() << "DisplayEventSeverity[m_value=Warn]";
}

void tst_ModelEnumerations::dumps()
{
    QFETCH(QString, dump);
    QFETCH(QString, expected);
    QCOMPARE(dump, expected);
}

void tst_ModelEnumerations::unknownValueIsNamedByItsNumber()
{
    // The constructors take a number as it is, without the fallback of fromInt(), so the unknown
    // value shows up when it is printed. 0 is what RoomRelationType::fromName() falls back to, yet
    // it has no name of its own and prints as "0". Each registered message covers one call, hence
    // one before every comparison.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 0");
    QCOMPARE(RoomRelationType(0).toString(), QStringLiteral("RoomRelationType[m_value=0]"));
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 7");
    QCOMPARE(CannedResponseOwnerType(7).name(), QStringLiteral("7"));
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 9");
    QCOMPARE(OperatorPresenceStatus(9).displayName(), QStringLiteral("9"));
}

void tst_ModelEnumerations::presenceDisplayNameFollowsLanguage()
{
    QCOMPARE(OperatorPresenceStatus(1).displayName(), QStringLiteral("Online"));
    Tr::setLanguage(Tr::German);
    // toString() shows the translated display name, while name() stays "Away" in every language.
    // Code that needs a stable text must use name().
    QCOMPARE(OperatorPresenceStatus(3).toString(), QStringLiteral("OperatorPresenceStatus[m_value=Abwesend]"));
    QCOMPARE(OperatorPresenceStatus(3).name(), QStringLiteral("Away"));
    Tr::setLanguage(Tr::Russian);
    QCOMPARE(OperatorPresenceStatus(2).displayName(), QStringLiteral("Не в сети"));
    // Going straight from Russian to Spanish for the same value shows that the text follows the
    // current language and is not kept from an earlier call.
    Tr::setLanguage(Tr::Spanish);
    QCOMPARE(OperatorPresenceStatus(2).displayName(), QStringLiteral("Offline"));
}

void tst_ModelEnumerations::registryLookups()
{
    const RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    QVERIFY(registry->contains("zt"));
    QCOMPARE(registry->languageNameByCode("zt"), QStringLiteral("Chinese(traditional)"));
    QCOMPARE(registry->languageNameByCode("nb"), QStringLiteral("Norwegian"));
    // An unknown code gives an empty string and no log, so callers have to check for it
    // themselves.
    QCOMPARE(registry->languageNameByCode("xx"), QString());
    QCOMPARE(registry->languageCodeByName("German"), QStringLiteral("de"));
    // The lookup by name is case-sensitive: "German" gives "de", "german" gives an empty string.
    QCOMPARE(registry->languageCodeByName("german"), QString());
    const QStringList names = registry->availableLanguageNames();
    // The count holds as long as nothing has been added to the shared instance during this run.
    QCOMPARE(names.size(), 41);
    QCOMPARE(names.mid(0, 3), QStringList({"Albanian", "Arabic", "Azerbaijani"}));
    QCOMPARE(names.last(), QStringLiteral("Vietnamese"));
}

void tst_ModelEnumerations::registryAddsUnknownCodesOnce()
{
    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    // The spy has to exist before the first addition, or the one expected signal would be missed.
    QSignalSpy spy(registry, &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);
    registry->addLanguageCode("xx");
    QCOMPARE(spy.size(), 1);
    // A code added before, a built-in code and a null string must all leave the list alone, so the
    // signal count stays at 1 after these three calls.
    registry->addLanguageCode("xx");
    registry->addLanguageCode("en");
    registry->addLanguageCode(QString());
    QCOMPARE(spy.size(), 1);
    // A code without a known name is named by its upper-case form, and that name leads back to the
    // code as it was added: "xx" to "XX" and back.
    QCOMPARE(registry->languageNameByCode("xx"), QStringLiteral("XX"));
    QCOMPARE(registry->languageCodeByName("XX"), QStringLiteral("xx"));
    const QStringList names = registry->availableLanguageNames();
    // 41 names and the new one make 42. The former last name keeps index 40 and the added one
    // takes index 41.
    QCOMPARE(names.size(), 42);
    QCOMPARE(names.last(), QStringLiteral("XX"));
    QCOMPARE(names.at(40), QStringLiteral("Vietnamese"));
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below it.
OC_TEST_GUILESS_MAIN(tst_ModelEnumerations)
#include "tst_ModelEnumerations.moc"
