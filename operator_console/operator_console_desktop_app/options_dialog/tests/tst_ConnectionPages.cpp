/*
 * Drives the Login and Proxy Settings pages through their own widgets and checks what they show,
 * what they save and when they count as changed. Each test builds a fresh OptionsPagesFixture,
 * opens a page from it, edits the controls, and reads the outcome from the page or from the stored
 * config after save(). fixture.reopen() plays the part of a restart, after which the page has to
 * be fetched again with open(). The system's proxies are fed in through environment variables,
 * which belong to the whole process and so are reset after every test.
 */
#include "OptionsPagesFixture.h"

#include "options_dialog/impl/LoginOptionsPage.h"
#include "options_dialog/impl/NetworkProxyOptionsPage.h"
#include "options_dialog/impl/ProxyServerSettingsGroupBox.h"
#include "options_dialog/impl/SystemNetworkProxySettingsWatcher.h"

#include "OcTest.h"

#include "config/LoginConfig.h"
#include "config/NetworkProxyConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace options_dialog_impl;

// The Login and Proxy Settings pages.
class TestConnectionPages : public QObject
{
    Q_OBJECT

private:
    // An empty value unsets the variable instead of leaving it set to nothing, so two empty
    // arguments mean that no proxy is configured at all.
    static void setSystemProxies(const QByteArray& http, const QByteArray& https)
    {
        for (const auto& [name, value] : {std::pair{"http_proxy", http}, std::pair{"https_proxy", https}}) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private slots:
    // Test mode moves the QStandardPaths locations away from the user's own, so it has to be on
    // before the first fixture is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test runs this after every test function and data row, also after a failed check, so a
    // proxy set by one row never reaches the next.
    void cleanup() { setSystemProxies({}, {}); }

    void aPasswordNotRememberedIsGoneAfterARestart()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<LoginOptionsPage>();
        page->accountNameEdit()->setText(QStringLiteral("acme"));
        page->passwordEdit()->setText(QStringLiteral("s3cret"));
        page->rememberPasswordBox()->setChecked(false);
        page->save();
        // The running profile keeps it; the store does not.
        QCOMPARE(LoginConfig::getFrom(fixture.profile()).operatorPassword(), QStringLiteral("s3cret"));
        // The check above read the live profile; only a reopen shows what the store holds. The
        // name comes back, the password does not.
        fixture.reopen();
        page = fixture.open<LoginOptionsPage>();
        QCOMPARE(page->accountNameEdit()->text(), QStringLiteral("acme"));
        QCOMPARE(page->passwordEdit()->text(), QString());
        QVERIFY(!page->rememberPasswordBox()->isChecked());
    }

    void showPasswordSwitchesTheEchoAndMarksNothing()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<LoginOptionsPage>();
        QCOMPARE(page->applyChangesMode(), int(ApplyChangesMode::OnOkOrApply));
        QCOMPARE(page->passwordEdit()->echoMode(), QLineEdit::Password);
        page->showPasswordBox()->setChecked(true);
        QCOMPARE(page->passwordEdit()->echoMode(), QLineEdit::Normal);
        QVERIFY(!page->hasUnsavedChanges());
        // A real edit does mark the page, which shows that the check before it did not pass merely
        // because nothing ever does. The echo mode must survive the edit.
        page->operatorLoginEdit()->setText(QStringLiteral("x"));
        QVERIFY(page->hasUnsavedChanges());
        QCOMPARE(page->passwordEdit()->echoMode(), QLineEdit::Normal);
    }

    void theSystemChoiceNamesTheSystemsProxies_data()
    {
        QTest::addColumn<QByteArray>("http");
        QTest::addColumn<QByteArray>("https");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QByteArray() << QByteArray() << "Use system proxy settings - No Proxy";
        QTest::newRow("same") << QByteArray("http://proxy.test:3128") << QByteArray("http://proxy.test:3128")
                              << "Use system proxy settings - proxy.test:3128 - same for HTTP and HTTPS";
        // The text drops the scheme and names both servers only when they differ; two equal
        // values, as in the row above, are shown once.
        QTest::newRow("different") << QByteArray("http://proxy.test:3128") << QByteArray("http://secure.test:8080")
                                   << "Use system proxy settings - HTTP: proxy.test:3128, HTTPS: secure.test:8080";
    }

    void theSystemChoiceNamesTheSystemsProxies()
    {
        QFETCH(QByteArray, http);
        QFETCH(QByteArray, https);
        QFETCH(QString, text);
        // The variables must be set before the page opens, so that the watcher's first answer
        // already reflects them.
        setSystemProxies(http, https);
        OptionsPagesFixture fixture;
        auto* page = fixture.open<NetworkProxyOptionsPage>();
        // The answer arrives later through the event loop, and the text is only meaningful once it
        // is there.
        QTRY_VERIFY(page->watcher()->hasAnswer());
        QCOMPARE(page->systemProxyText(), text);
        QVERIFY(!page->hasUnsavedChanges());
    }

    void aSystemChangeShowsWithinOneTimerTurnAndMarksNothing()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<NetworkProxyOptionsPage>();
        QTRY_VERIFY(page->watcher()->hasAnswer());
        // Opening the page gets one answer but does not start the repeated watch. That follows the
        // window: show() starts it and hide() stops it.
        QVERIFY(!page->watcher()->isRunning());
        fixture.widget()->show();
        QVERIFY(page->watcher()->isRunning());
        QCOMPARE(page->watcher()->timer()->interval(), 5000);

        // An unchanged answer rebuilds nothing.
        QSignalSpy changed(page->watcher(), &SystemNetworkProxySettingsWatcher::changed);
        // The spy was attached after the first answer, so it counts later changes only. This query
        // sees the same environment and has to finish before a count of 0 proves anything.
        page->watcher()->service();
        QTRY_VERIFY(!page->watcher()->isQuerying());
        QCOMPARE(changed.count(), 0);

        setSystemProxies("http://proxy.test:3128", "http://proxy.test:3128");
        // At 5000 ms the next turn could miss the default five seconds that QTRY_COMPARE waits; 10
        // ms keeps the test quick.
        page->watcher()->timer()->setInterval(10);
        QTRY_COMPARE(page->systemProxyText(),
                     QStringLiteral("Use system proxy settings - proxy.test:3128 - same for HTTP and HTTPS"));
        // Several turns may have passed by now, but only the one that found a new answer may
        // signal.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!page->hasUnsavedChanges());
        fixture.widget()->hide();
        QVERIFY(!page->watcher()->isRunning());
    }

    void thePortIsANumberFrom0To65535_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("port") << "3128" << 3128;
        QTest::newRow("highest") << "65535" << 65535;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("word") << "http" << 0;
        QTest::newRow("negative") << "-1" << 0;
        // Numbers out of range become 0 and are not clamped: 65536 gives 0, not 65535.
        QTest::newRow("too high") << "65536" << 0;
    }

    void thePortIsANumberFrom0To65535()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        OptionsPagesFixture fixture;
        auto* page = fixture.open<NetworkProxyOptionsPage>();
        page->proxyServerBox()->portEdit()->setText(text);
        page->save();
        QCOMPARE(int(NetworkProxyConfig::getFrom(fixture.config()).proxyServerPort()), port);
        // Loading again replaces the typed text with the stored number, so "http" comes back as
        // "0".
        page->load(false);
        QCOMPARE(page->proxyServerBox()->portEdit()->text(), QString::number(port));
    }

    void theCustomServerIsKeptWhileAnotherChoiceIsSaved()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<NetworkProxyOptionsPage>();
        QVERIFY(page->systemProxyRadio()->isChecked());
        QVERIFY(!page->proxyServerBox()->isEnabled());
        page->customProxyRadio()->setChecked(true);
        QVERIFY(page->proxyServerBox()->isEnabled());
        page->proxyServerBox()->addressEdit()->setText(QStringLiteral("proxy.test"));
        page->proxyServerBox()->passwordEdit()->setText(QStringLiteral("pw"));
        // Leaving the custom choice only disables the box. The address and password stay in it,
        // and save() writes them along with the direct connection.
        page->directConnectionRadio()->setChecked(true);
        QVERIFY(!page->proxyServerBox()->isEnabled());
        QCOMPARE(page->selectedAccessType(), int(NetworkProxySettingsSource::DoNotUseProxy));
        page->save();

        fixture.reopen();
        page = fixture.open<NetworkProxyOptionsPage>();
        QVERIFY(page->directConnectionRadio()->isChecked());
        QCOMPARE(page->proxyServerBox()->addressEdit()->text(), QStringLiteral("proxy.test"));
        QCOMPARE(page->proxyServerBox()->passwordEdit()->text(), QStringLiteral("pw"));
        QCOMPARE(page->proxyServerBox()->passwordEdit()->echoMode(), QLineEdit::Password);
        // The stored password starts out masked after the reopen, and revealing it is not an edit,
        // so the page stays unmarked.
        page->proxyServerBox()->showPasswordBox()->setChecked(true);
        QCOMPARE(page->proxyServerBox()->passwordEdit()->echoMode(), QLineEdit::Normal);
        QVERIFY(!page->hasUnsavedChanges());
    }
};

// The class is declared in a .cpp file, so the moc output that Q_OBJECT needs is included after
// it.
OC_TEST_MAIN(TestConnectionPages)
#include "tst_ConnectionPages.moc"
