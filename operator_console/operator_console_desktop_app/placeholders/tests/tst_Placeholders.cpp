#include "options/OptionsDialog.h"
#include "options_gui_kit/OptionsWidget.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestPlaceholders : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static Profile* profile() { return Config::instance()->profiles().first(); }

private slots:
    void theOptionsDialogIsRemadeAfterItWasDestroyed()
    {
        QPointer<OptionsDialog> first = OptionsDialog::instance();
        QCOMPARE(OptionsDialog::instance(), first.data());
        OptionsDialog::destroyInstance();
        QTRY_VERIFY(first.isNull());
        QVERIFY(OptionsDialog::instance() != nullptr);
        OptionsDialog::destroyInstance();
        OptionsDialog::destroyInstance();

        std::unique_ptr<OptionsWidget> widget(OptionsDialog::createOperatorConsoleOptionsWidget(profile(), nullptr));
        QCOMPARE(widget->profile(), profile());
    }
};

OC_TEST_MAIN(TestPlaceholders)
#include "tst_Placeholders.moc"
