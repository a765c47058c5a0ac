#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"
#include "user_agent_http_header_parser/impl/IconProvider.h"

#include "OcTest.h"
#include <QTest>
#include <QThreadPool>

using namespace user_agent_http_header_parser;

// The lists are built on the worker pool, with the DPI read on the GUI
// thread, and parsed on the GUI thread afterwards.
class TestUserAgentWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void warmUpOnThePoolThenParse();
};

void TestUserAgentWarmUp::warmUpOnThePoolThenParse()
{
    warmUp();
    // A parse that comes first waits for the build.
    const UserAgentInfo info = parse("Mozilla/5.0 (X11; Fedora; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0");
    QCOMPARE(info.osDisplayText(), "Fedora (x64)");
    QCOMPARE(info.browserDisplayText(), "Firefox (121.0)");
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // The provider took the screen's DPI handed over from this thread.
    QCOMPARE(IconProvider::instance()->dpi(), IconProvider::primaryScreenDpi());
    QCOMPARE(info.osIcon().size(), QSize(16, 16) * int(IconProvider::instance()->dpi().devicePixelRatio()));
}

OC_TEST_GUI_MAIN(TestUserAgentWarmUp)
#include "tst_UserAgentWarmUp.moc"
