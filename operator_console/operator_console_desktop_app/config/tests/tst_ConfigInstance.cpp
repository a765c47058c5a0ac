/*
 * Checks that the process has a single configuration object, that the global application
 * configuration is that same object, that the application object is its parent, and that its first
 * profile is named "default".
 */
#include "config/Config.h"

#include "application_config_core/Profile.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

class TestConfigInstance : public QObject
{
    Q_OBJECT

private:
    // Built with the test object, so it is in place before the first call of instance().
    TemporarySettingsStore m_store;

private slots:
    void oneInstanceForTheProcess()
    {
        Config* config = Config::instance();
        QCOMPARE(Config::instance(), config);
        QCOMPARE(ApplicationConfig::global(), config);
        QCOMPARE(config->parent(), QCoreApplication::instance());
        QCOMPARE(config->profiles().first()->profileName(), QString("default"));
    }
};

OC_TEST_GUI_MAIN(TestConfigInstance)
#include "tst_ConfigInstance.moc"
