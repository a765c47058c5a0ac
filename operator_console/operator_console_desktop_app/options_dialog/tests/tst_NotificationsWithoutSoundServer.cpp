#include "options_dialog/OptionsDialog.h"
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"
#include "options_dialog/impl/EventsOptionsPage.h"
#include "options_dialog/impl/AudioOutputNeeds.h"
#include "options_dialog/impl/EventsOptionsPageGroupBox.h"
#include "options_dialog/impl/SelectSpeakerOptionMenu.h"
#include "options_dialog/impl/SelectSpeakerOptionWidget.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "audio/PulseAudioTestServer.h"
#include "audio/SoundServerRetries.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "config/EventsConfig.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace options_dialog_impl;

// The Notifications page over the program's own sound output while no sound
// server listens where PULSE_SERVER points, when one appears there, and
// while that one is stopped.
class TestNotificationsWithoutSoundServer : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = 15000;
    // Half of libpulse's own time-out for a server that does not answer.
    static constexpr int kWellUnderTheServerTimeOutMs = 15000;

    TemporarySettingsStore m_store;
    // Points PULSE_SERVER at its socket, which nobody listens on until start().
    PulseAudioTestServer m_server;

    static QStringList textsOf(const SelectSpeakerOptionMenu& menu)
    {
        QStringList texts;
        for (QAction* action : menu.deviceActions())
            texts.append(action->text() + (action->isChecked() ? QStringLiteral(" (checked)") : QString()));
        return texts;
    }

    // The console's options in a window of the palette, on the Notifications page.
    static EventsOptionsPage* openPage(QWidget* host, MPalette* palette, bool dark)
    {
        rendering::buildPalette(palette, dark);
        // The palette is in place before the pages read it, as in a main window.
        rendering::paintWithPalette(palette, host);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        OptionsWidget* widget =
            OptionsDialog::createOperatorConsoleOptionsWidget(Config::instance()->profiles().first(), host);
        layout->addWidget(widget);
        host->resize(900, 700);
        host->show();
        if (!QTest::qWaitForWindowExposed(host))
            return nullptr;
        QCoreApplication::processEvents();
        auto* page = host->findChild<EventsOptionsPage*>();
        if (page != nullptr)
            widget->setCurrentPage(page->name());
        return page;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
        sound_server_retries::setIntervals(50, 400);
    }

    void thePageInBothPalettes_data()
    {
        rendering::addPaletteRows();
    }

    // Pictures of the page after a failed test, for a person to look at.
    void thePageInBothPalettes()
    {
        QFETCH(bool, dark);
        // A headset chosen before the server went stays chosen.
        Profile* profile = Config::instance()->profiles().first();
        EventsConfig events = EventsConfig::getFrom(profile);
        events.setAudioOutputDevice(MediaDeviceInfo(QStringLiteral("sink.usb-1"), QStringLiteral("USB Headset")));
        events.saveTo(profile);
        const auto chooseNothing = qScopeGuard([profile] {
            EventsConfig config = EventsConfig::getFrom(profile);
            config.setAudioOutputDevice(MediaDeviceInfo());
            config.saveTo(profile);
        });
        MPalette palette(nullptr);
        QWidget host;
        EventsOptionsPage* page = openPage(&host, &palette, dark);
        QVERIFY(page);
        QTRY_VERIFY(!page->soundServerStatusLabel()->isHidden());
        QCOMPARE(page->selectSpeakerOptionWidget()->audioDeviceLabel()->text(), QStringLiteral("USB Headset"));
        page->groupBoxes().first()->testButton()->click();
        QVERIFY(page->soundServerStatusLabel()->text().contains("Test failed: no sound server is reachable"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString file = Screenshots::pngPath(QStringLiteral("options_EventsOptionsPage_no_sound_server_")
                                                  + (dark ? QStringLiteral("dark") : QStringLiteral("light")));
        QVERIFY(host.grab().toImage().save(file));
    }

    void thePageTheMenuAndTheTestSaySoUntilAServerAppears()
    {
        MPalette palette(nullptr);
        QWidget host;
        EventsOptionsPage* page = openPage(&host, &palette, false);
        QVERIFY(page);
        QLabel* status = page->soundServerStatusLabel();
        QTRY_VERIFY(!status->isHidden());
        QVERIFY(status->text().contains("No sound server is reachable"));
        QCOMPARE(page->selectSpeakerOptionWidget()->audioDeviceLabel()->text(), QStringLiteral("Use System Setting"));

        // The menu still offers the system setting.
        SelectSpeakerOptionMenu menu(page->selectSpeakerOptionWidget()->audioDevice(), nullptr);
        QCOMPARE(textsOf(menu), QStringList{"Use System Setting (checked)"});

        // A test says that it failed, and why.
        EventsOptionsPageGroupBox* box = page->groupBoxes().at(2);
        box->playSoundCheckBox()->setChecked(true);
        box->testButton()->click();
        QVERIFY(!status->isHidden());
        QVERIFY(status->text().contains("Test failed: no sound server is reachable"));

        // A server appears: the page and the open menu follow.
        if (!m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        QTRY_VERIFY_WITH_TIMEOUT(status->isHidden(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(textsOf(menu), (QStringList{"Use System Setting (checked)", "Null Output"}),
                                  kWaitMs);
    }

    // A hung or suspended server (stopped with SIGSTOP) still takes the
    // connection: the page and the menu must not wait for its answer.
    void thePageAndTheMenuOpenAtOnceWhileTheServerIsStopped()
    {
        if (!m_server.isRunning() && !m_server.start())
            QSKIP(qPrintable("No private sound server: " + m_server.why()));
        QTRY_VERIFY_WITH_TIMEOUT(AudioOutputNeeds::instance()->isSoundServerReachable(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(AudioOutputNeeds::instance()->availableOutputDevices().size(), 2, kWaitMs);

        auto stall = m_server.stall();
        QVERIFY(stall);
        QElapsedTimer clock;
        clock.start();
        bool turned = false;
        QTimer::singleShot(0, [&turned]() { turned = true; });
        MPalette palette(nullptr);
        QWidget host;
        EventsOptionsPage* page = openPage(&host, &palette, false);
        QVERIFY(page);
        SelectSpeakerOptionMenu menu(page->selectSpeakerOptionWidget()->audioDevice(), nullptr);
        QTRY_VERIFY(turned);
        QVERIFY2(clock.elapsed() < kWellUnderTheServerTimeOutMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(textsOf(menu), QStringList{"Use System Setting (checked)"});
        QTRY_VERIFY(!page->soundServerStatusLabel()->isHidden());

        // Going on again, it is found again.
        stall.reset();
        QTRY_VERIFY_WITH_TIMEOUT(page->soundServerStatusLabel()->isHidden(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(textsOf(menu), (QStringList{"Use System Setting (checked)", "Null Output"}),
                                  kWaitMs);
    }
};

OC_TEST_MAIN(TestNotificationsWithoutSoundServer)
#include "tst_NotificationsWithoutSoundServer.moc"
