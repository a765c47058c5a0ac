/*
 * Checks the plain-text system report from two sides: the builder's handling of titles, items and
 * breaks, and the finished text of SystemInformationText::build(). build() takes no arguments, yet
 * it has to report the profiles of m_config, so init() sets up the settings store, the version and
 * the configuration before each test calls it. SecretsSection plants a password in every profile
 * to prove that it stays out of the report, and sectionBody() cuts out one section so that a check
 * can't be met by text from another.
 */
#include "application_logger/ApplicationLogger.h"
#include "error_report/impl/ErrorReportTextBuilder.h"
#include "OcTest.h"
#include "error_report/impl/SystemInformationText.h"
#include "TemporarySettingsStore.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace tst_system_information_text_cpp {

// A section with secrets under several spellings beside a plain value.
class SecretsSection : public ConfigSectionBase<SecretsSection>
{
public:
    SecretsSection()
        : ConfigSectionBase(QStringLiteral("secrets"))
    {
        // Empty options make getString() fall back to its default, so a newly built section
        // already holds the secret without any test having to set it.
        fromOpts(Opts());
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("SecretsSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        // One secret goes out under three keys that differ in case and in where the word stands,
        // so a filter that knows only one spelling or only a suffix fails the test.
        opts.setString(QStringLiteral("m_szOperatorPassword"), m_value);
        opts.setString(QStringLiteral("m_proxyPASSWD"), m_value);
        opts.setString(QStringLiteral("PassWordHint"), m_value);
        // The control value: it must still appear, which shows that the filter drops single
        // entries and not the whole section.
        opts.setString(QStringLiteral("m_szCompanyLogin"), QStringLiteral("acme"));
        return opts;
    }

    void fromOpts(const Opts& opts) override
    {
        // One key is enough to restore the value, as toOpts() writes all three from m_value.
        m_value = opts.getString(QStringLiteral("m_szOperatorPassword"), QStringLiteral("s3cr3t-value"));
    }

    bool operator==(const SecretsSection& other) const = default;

private:
    QString m_value;
};

// The text between a section's title line and the next section's title.
QString sectionBody(const QString& text, const QString& title)
{
    // The newline belongs to the search text, so a title that merely begins with the wanted one
    // doesn't match.
    const QString head = QStringLiteral("-------------------- ") + title + QLatin1Char('\n');
    const qsizetype start = text.indexOf(head);
    // A marker instead of an empty string lets a failure message tell a missing section from an
    // empty one.
    if (start < 0)
        return QStringLiteral("<missing>");
    const qsizetype bodyStart = start + head.size();
    // Profile lines within a body start with a shorter run of dashes and no space, so they don't
    // end the section.
    const qsizetype next = text.indexOf(QStringLiteral("-------------------- "), bodyStart);
    // A length of -1 makes mid() take the rest of the text, as the last section has no title after
    // it.
    return text.mid(bodyStart, next < 0 ? -1 : next - bodyStart);
}

} // namespace tst_system_information_text_cpp

// Qt Test runs init() and cleanup() around each test function, and around each data row of
// builderAppends(), so no profile or setting carries over.
class TestSystemInformationText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builderAppends_data();
    void builderAppends();
    void sectionsInOrder();
    void activeProfilesWithoutSecrets();
    void noActiveProfileLeavesTitleOnly();
    void recentLogText();

private:
    std::unique_ptr<TemporarySettingsStore> m_store;
    std::unique_ptr<ApplicationConfig> m_config;
};

void TestSystemInformationText::init()
{
    // The store comes first so that it is in place when the configuration is constructed.
    m_store = std::make_unique<TemporarySettingsStore>();
    // sectionsInOrder() expects exactly this version in the Application Info section.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.2.6"));
    m_config = std::make_unique<ApplicationConfig>(nullptr);
    m_config->registerProfileConfigSection(tst_system_information_text_cpp::SecretsSection());
}

void TestSystemInformationText::cleanup()
{
    // Released in reverse order of creation, so the configuration never outlives its store.
    m_config.reset();
    m_store.reset();
}

// Each step is written as kind:argument, and an item's argument as name=value. The expected texts
// show that an item starts with a newline instead of ending with one.
void TestSystemInformationText::builderAppends_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("section") << QStringList{"section:Title"} << "-------------------- Title\n";
    QTest::newRow("item") << QStringList{"item:Name=Value"} << "\nName: Value";
    QTest::newRow("item without name") << QStringList{"item:=Value"} << "\nValue";
    QTest::newRow("item with empty value") << QStringList{"item:Name="} << "\nName: ";
    QTest::newRow("break") << QStringList{"break"} << "\n\n";
    QTest::newRow("text unchanged") << QStringList{"add:a: b\r\n"} << "a: b\r\n";
    // The title's closing newline and the first item's leading one together make the empty line
    // below the title; the break then ends the last item's line and adds an empty one.
    QTest::newRow("a whole section")
        << QStringList{"section:OS Info", "item:OS Name=Linux", "item:OS Processes=a\r\nb", "break"}
        << "-------------------- OS Info\n\nOS Name: Linux\nOS Processes: a\r\nb\n\n";
}

void TestSystemInformationText::builderAppends()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    ErrorReportTextBuilder builder;
    QVERIFY(builder.text().isEmpty());
    for (const QString& step : steps) {
        // Only the first colon separates: "add:a: b\r\n" gives the kind "add" and the argument "a:
        // b\r\n", with its own colon kept.
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("section"))
            builder.addSection(argument);
        else if (kind == QLatin1String("item"))
            builder.addItem(argument.section(QLatin1Char('='), 0, 0), argument.section(QLatin1Char('='), 1));
        else if (kind == QLatin1String("break"))
            builder.addBreak();
        else
            builder.add(argument);
    }
    QCOMPARE(builder.text(), expected);
}

void TestSystemInformationText::sectionsInOrder()
{
    using tst_system_information_text_cpp::sectionBody;
    const QString text = SystemInformationText::build();
    const QStringList titles = {"Application Info", "Process Info", "Hardware Info", "OS Info", "Active Profiles", "Logs"};
    // Starts below 0 because the first title is expected at index 0.
    qsizetype previous = -1;
    for (const QString& title : titles) {
        const qsizetype at = text.indexOf(QStringLiteral("-------------------- ") + title + QLatin1Char('\n'));
        // This also catches a missing title, since indexOf() then gives -1, which is never greater
        // than previous.
        QVERIFY2(at > previous, qPrintable(title));
        previous = at;
        // Every section is closed by an empty line.
        QVERIFY2(sectionBody(text, title).endsWith(QLatin1String("\n\n")), qPrintable(title));
    }
    QVERIFY(text.startsWith(QLatin1String("-------------------- Application Info\n\n")));
    QCOMPARE(sectionBody(text, QStringLiteral("Application Info")),
             QStringLiteral("\nApplication Name: %1\nApplication Version: 7.2.6\nDistribution Channel: Web\n\n")
                 .arg(QCoreApplication::applicationName()));
    const QString process = sectionBody(text, QStringLiteral("Process Info"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\nProcess Use RAM \\(MB\\): [1-9][0-9]*\\n"
                                               "Process Binary Translated: false\\n\\n$"))
                 .match(process)
                 .hasMatch(),
             qPrintable(process));
    const QString hardware = sectionBody(text, QStringLiteral("Hardware Info"));
    // Total memory must be positive, while free memory may be 0 and the CPU name may be empty; the
    // anchors rule out extra lines.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\nCPU Name: .*\\nSystem Total RAM \\(MB\\): [1-9][0-9]*\\n"
                                               "System Free RAM \\(MB\\): [0-9]+\\n\\n$"))
                 .match(hardware)
                 .hasMatch(),
             qPrintable(hardware));
    const QString os = sectionBody(text, QStringLiteral("OS Info"));
    QVERIFY2(os.startsWith(QLatin1String("\nOS Name: ")) && os.contains(QLatin1String("\nOS Processes: ")), qPrintable(os));
    // This very program is among the running processes.
    QVERIFY(os.contains(QLatin1String("error_report_tests")));
}

void TestSystemInformationText::activeProfilesWithoutSecrets()
{
    using tst_system_information_text_cpp::sectionBody;
    Profile* inactive = m_config->createProfile(QStringLiteral("Resting"));
    QVERIFY(inactive);
    inactive->setActive(false);
    Profile* active = m_config->createProfile(QStringLiteral("Acme Desk"));
    QVERIFY(active);
    active->setActive(true);
    // Leaves exactly one profile active, whatever others the configuration holds and whatever
    // creating a profile did to the active flags.
    for (Profile* profile : m_config->profiles())
        profile->setActive(profile == active);

    const QString text = SystemInformationText::build();
    const QString body = sectionBody(text, QStringLiteral("Active Profiles"));
    QVERIFY2(body.startsWith(QLatin1String("\n----------Profile Name: Acme Desk\n{")), qPrintable(body));
    QVERIFY(body.contains(QLatin1String("\"profileName\": \"Acme Desk\"")));
    QVERIFY(body.contains(QLatin1String("\"m_szCompanyLogin\": \"acme\"")));
    QVERIFY(!body.contains(QLatin1String("Resting")));
    // The secret value is searched for in the whole report, the key names only in this section, as
    // other sections may rightly contain such words.
    QVERIFY(!text.contains(QLatin1String("s3cr3t-value")));
    // Ignoring case covers all the spellings from toOpts(); the keys have to vanish along with
    // their values.
    QVERIFY(!body.contains(QLatin1String("password"), Qt::CaseInsensitive));
    QVERIFY(!body.contains(QLatin1String("passwd"), Qt::CaseInsensitive));
}

void TestSystemInformationText::noActiveProfileLeavesTitleOnly()
{
    for (Profile* profile : m_config->profiles())
        profile->setActive(false);
    const QString text = SystemInformationText::build();
    // What remains is the break alone, directly after the title line.
    QCOMPARE(tst_system_information_text_cpp::sectionBody(text, QStringLiteral("Active Profiles")),
             QStringLiteral("\n\n"));
}

void TestSystemInformationText::recentLogText()
{
    // Called for its effect only: the logger has to exist before the line below is logged.
    ApplicationLogger::instance();
    qInfo() << "a line for the report's log section";
    const QString text = SystemInformationText::build();
    const QString logs = tst_system_information_text_cpp::sectionBody(text, QStringLiteral("Logs"));
    QVERIFY(logs.startsWith(QLatin1Char('\n')));
    QVERIFY(logs.contains(QLatin1String("a line for the report's log section")));
    QVERIFY(text.endsWith(QLatin1String("\n\n")));
    // Pins the limit at 1024 * 1024 bytes, or 1 MiB.
    QCOMPARE(SystemInformationText::kMaxLogBytes, 1048576);
}

OC_TEST_GUILESS_MAIN(TestSystemInformationText)
#include "tst_SystemInformationText.moc"
