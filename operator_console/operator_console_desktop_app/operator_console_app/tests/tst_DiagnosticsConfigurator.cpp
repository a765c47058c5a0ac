/*
 * Drives a DiagnosticsConfigurator through the shared Config and judges it by the configuration
 * the ApplicationLogger singleton then holds. One settings store serves the whole test object, so
 * what one test saves is still there for the next. Qt Test runs the slots in the order of their
 * declaration, and the first one needs a store without a logger configuration. After a save the
 * tests let events run before they compare.
 */
#include "operator_console_app/impl/DiagnosticsConfigurator.h"

#include "application_logger/ApplicationLogger.h"
#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "config/NetworkProxyConfig.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QTest>

using operator_console_app_impl::DiagnosticsConfigurator;

// The stored logger configuration reaches the application logger, at start
// and after changes of the diagnostics settings only.
class TestDiagnosticsConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void firstStartStoresAndAppliesTheDefault();
    void reappliesOnlyOnDiagnosticsChanges();
    void undecodableTextIsReplaced();

private:
    static ApplicationLoggerConfig storedLoggerConfig()
    {
        return ApplicationLoggerConfig::fromHexString(
            DiagnosticsConfig::getFrom(Config::instance()).applicationLoggerConfig());
    }
    // A configuration nobody stores, to see whether the logger is set again.
    static ApplicationLoggerConfig markerConfig()
    {
        // Must differ from applicationDefault(), or the later wait for the default would succeed
        // at once and prove nothing.
        return ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Warning), 2 * 1048576, 3, false,
                                       QString(), QString());
    }

    TemporarySettingsStore m_store;
};

void TestDiagnosticsConfigurator::firstStartStoresAndAppliesTheDefault()
{
    // Holds only while nothing has been stored, so this test has to stay the first slot.
    QVERIFY(storedLoggerConfig().isNull());
    DiagnosticsConfigurator configurator(nullptr);
    QCOMPARE(storedLoggerConfig(), ApplicationLoggerConfig::applicationDefault());
    QCOMPARE(ApplicationLogger::instance()->config(), ApplicationLoggerConfig::applicationDefault());
    QVERIFY(m_store.contains("common_configs/diagnostics/m_applicationLoggerConfig"));
}

void TestDiagnosticsConfigurator::reappliesOnlyOnDiagnosticsChanges()
{
    DiagnosticsConfigurator configurator(nullptr);
    // Lets events left from earlier saves run now, before the marker is set, so that they cannot
    // overwrite it.
    QTest::qWait(0);

    // Another section changes: the logger is left alone.
    ApplicationLogger::instance()->setConfig(markerConfig());
    NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(Config::instance());
    proxy.setProxyServerAddress("proxy.example");
    proxy.saveTo(Config::instance());
    // That nothing happens cannot be polled for, so a fixed time is given for a wrong reaction to
    // show.
    QTest::qWait(50);
    QCOMPARE(ApplicationLogger::instance()->config(), markerConfig());

    // Only the tools flag changes: the unchanged stored configuration is set again.
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::instance());
    // Flipped, not set to a fixed value, so that the section differs from the stored one whatever
    // that was.
    diagnostics.setDiagnosticToolsEnabled(!diagnostics.isDiagnosticToolsEnabled());
    diagnostics.saveTo(Config::instance());
    QTRY_COMPARE(ApplicationLogger::instance()->config(), ApplicationLoggerConfig::applicationDefault());

    // A new logger configuration is applied.
    const ApplicationLoggerConfig fileLogging(false, true, LogSeverity(LogSeverity::Info), 4 * 1048576, 5, false,
                                              QString(), QString());
    diagnostics = DiagnosticsConfig::getFrom(Config::instance());
    diagnostics.setApplicationLoggerConfig(fileLogging.toHexString());
    diagnostics.saveTo(Config::instance());
    QTRY_COMPARE(ApplicationLogger::instance()->config(), fileLogging);
}

void TestDiagnosticsConfigurator::undecodableTextIsReplaced()
{
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::instance());
    diagnostics.setApplicationLoggerConfig("not hexadecimal");
    diagnostics.saveTo(Config::instance());
    QTest::qWait(0);
    // No events run between this line and the comparisons, so the constructor itself has to
    // replace the text and set the logger.
    DiagnosticsConfigurator configurator(nullptr);
    QCOMPARE(storedLoggerConfig(), ApplicationLoggerConfig::applicationDefault());
    QCOMPARE(ApplicationLogger::instance()->config(), ApplicationLoggerConfig::applicationDefault());
}

OC_TEST_GUI_MAIN(TestDiagnosticsConfigurator)
#include "tst_DiagnosticsConfigurator.moc"
