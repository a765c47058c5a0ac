/*
 * Tests the diagnostics line, which the status bar adds only when the application was started with
 * "--diagnostics". A custom main therefore appends that option to the arguments of the
 * QApplication before the tests run. The network used here returns diagnostics whose summary is a
 * plain field, so a test can set a long or unusual text and then see what the label makes of it.
 * One test puts the line into windows of different widths and checks that it shrinks rather than
 * running over the edge; the other builds the label alone and checks its tool tip.
 */
#include "status_bar/StatusBar.h"
#include "status_bar/impl/NetworkLabels.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "model_core/Model.h"
#include "network_events/NetworkNeeds.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <memory>
#include <vector>

using namespace fake_action_sets;
using status_bar_impl::NetworkDiagnosticsLabel;

namespace tst_status_bar_diagnostics_cpp {

// Diagnostics with a summary as long as a busy connection's.
class LongDiagnostics : public QuietNetworkDiagnostics
{
public:
    using QuietNetworkDiagnostics::QuietNetworkDiagnostics;
    QString toText() override { return summary; }

    // Writing this field emits no signal, so a new text must be set before the label is built.
    QString summary = QStringLiteral("LoggedIn, StreamAndPoll:287, chatweb-eu-west-17[3:2]:151, 4");
};

// A network that answers with the long diagnostics. The second accessor returns the same object
// under its own type, which is what lets a test write the summary.
class LongDiagnosedNetwork : public ViewTestNetwork
{
public:
    using ViewTestNetwork::ViewTestNetwork;
    NetworkDiagnostics* networkDiagnostics() override { return m_longDiagnostics; }
    LongDiagnostics* longDiagnostics() const { return m_longDiagnostics; }

private:
    // Created with the network as its parent and never replaced, so both accessors return one
    // object for the network's whole life.
    LongDiagnostics* m_longDiagnostics = new LongDiagnostics(this);
};

} // namespace tst_status_bar_diagnostics_cpp

// The status bar as "--diagnostics" shows it (the program's arguments carry
// the option, see the main at the end).
class TestStatusBarDiagnostics : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void diagnosticsLineStaysInsideTheWindow_data()
    {
        // The wide row proves that the full summary can show, the narrow ones that it gives way;
        // the expected outcome is derived from the width below.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("dark");
        QTest::newRow("wide enough, light") << 1400 << false;
        QTest::newRow("too narrow, light") << 700 << false;
        QTest::newRow("too narrow, dark") << 700 << true;
    }

    void diagnosticsLineStaysInsideTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, dark);
        // Checks the custom main first: without the option the bar has no diagnostics label, and
        // the search below would fail with a less telling message.
        QVERIFY(DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven());
        auto* viewContext = new ViewContext(
            Config::instance()->profiles().first(),
            [](NetworkNeeds* needs, QObject* parent) {
                auto* network = new tst_status_bar_diagnostics_cpp::LongDiagnosedNetwork(parent);
                // Makes the network the owner of the needs object, so the two are destroyed
                // together.
                needs->setParent(network);
                return network;
            },
            nullptr);
        // The view context has no parent, so this pointer frees it. It is declared before the
        // window, hence the window and its bar go first, while the model and network they use
        // still exist.
        std::unique_ptr<ViewContext> owner(viewContext);
        viewContext->setCoreActions(new FakeCoreActions(viewContext));
        viewContext->setMainWindowActions(new FakeMainWindowActions(viewContext));
        viewContext->setGlobalActions(new FakeGlobalActions(viewContext));
        networkOf(viewContext)->setNetworkState(NetworkState::LoggedIn);
        viewContext->model()->setMyPresenceStatus(OperatorPresenceStatus::Online);

        MPalette palette;
        // The light rows keep the palette as it was constructed.
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QMainWindow window;
        rendering::paintWithPalette(&palette, &window);
        auto* bar = new StatusBar(viewContext, &window);
        window.setStatusBar(bar);
        window.resize(windowWidth, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NetworkDiagnosticsLabel* label = nullptr;
        for (MLabel* each : bar->findChildren<MLabel*>()) {
            // The label class declares no Q_OBJECT, so qobject_cast and findChildren cannot tell
            // it from other MLabels; dynamic_cast can.
            if (auto* diagnostics = dynamic_cast<NetworkDiagnosticsLabel*>(each))
                label = diagnostics;
        }
        QVERIFY(label != nullptr);
        const QString text = networkOf(viewContext)->networkDiagnostics()->toText();
        QCOMPARE(label->text(), text);
        // Every label of the bar ends inside the window; the summary gives
        // way first and is always there in full as its tooltip.
        QTRY_VERIFY(label->width() > 0);
        for (QWidget* widget : bar->findChildren<QWidget*>()) {
            // A label squeezed to no width at all shows nothing and cannot stick out.
            if (!widget->isVisible() || widget->width() == 0)
                continue;
            // right() is the last pixel inside the rectangle, so "less than the width" is exact: a
            // label at 600 that is 100 wide ends at 699 and just fits into 700.
            const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            QVERIFY2(inWindow.right() < window.width(),
                     qPrintable(widget->metaObject()->className() + QStringLiteral(" ends at %1").arg(inWindow.right())));
        }
        QCOMPARE(label->toolTip(), text);
        // Where the line does not fit, it ends in an ellipsis instead of
        // being cut off at the window's edge.
        const bool whole = label->width() >= label->sizeHint().width();
        // Ties the outcome to the row, so that the narrow rows cannot pass without the line really
        // being shortened.
        QCOMPARE(whole, windowWidth >= 1400);
        if (!whole)
            QVERIFY(label->isElided());
        const QImage image = bar->grab().toImage();
        QVERIFY(image.save(Screenshots::pngPath(QStringLiteral("status_bar_diagnostics_%1_%2")
                                                    .arg(windowWidth)
                                                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")))));
    }

    void tipShowsTheChatServerIdAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // The summary names the chat server the dispatch answer chose.
    void tipShowsTheChatServerIdAsTyped()
    {
        QFETCH(QString, text);
        // Declared before the label, which keeps a pointer to it and so has to be destroyed first.
        tst_status_bar_diagnostics_cpp::LongDiagnosedNetwork network;
        const QString summary = QStringLiteral("LoggedIn, StreamAndPoll:287, %1[3:2]:151, 4").arg(text);
        network.longDiagnostics()->summary = summary;
        NetworkDiagnosticsLabel label(&network, nullptr);
        QCOMPARE(label.text(), summary);
        // Qt shows a tool tip that looks like markup as rich text, so the question is what the tip
        // displays, not whether its raw string equals the summary.
        QVERIFY2(plain_tips::showsAsTyped(label.toolTip(), summary),
                 plain_tips::describe(label.toolTip(), summary).constData());
    }
};

namespace tst_status_bar_diagnostics_cpp {

// Runs the tests in an application that has the extra option. Two argument lists are in use: the
// copied and extended one goes to QApplication, the untouched argc and argv go to QTest::qExec,
// which would stop at an option it does not know.
int runWithDiagnosticsOption(int argc, char** argv)
{
    // The application sees "--diagnostics" as the program's does; Qt Test
    // gets the test's own arguments.
    std::vector<char*> arguments(argv, argv + argc);
    // An array and not a literal, because argv entries are writable; static, so that it lasts as
    // long as the application.
    static char option[] = "--diagnostics";
    arguments.push_back(option);
    // Counted before the closing null is appended, as argc does not include it: one argument plus
    // the option gives 2, with three entries in the vector. QApplication keeps a reference to this
    // variable, so it must outlive app.
    int applicationArgc = int(arguments.size());
    arguments.push_back(nullptr);
    // data() is taken after the last push_back, since an append may move the vector's storage.
    QApplication app(applicationArgc, arguments.data());
    // A fixed 96 dpi keeps font sizes, and with them the widths the test depends on, independent
    // of the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStatusBarDiagnostics test;
    QTest::setMainSourcePath(__FILE__);
    return QTest::qExec(&test, argc, argv);
}

} // namespace tst_status_bar_diagnostics_cpp

OC_TEST_CUSTOM_MAIN(tst_status_bar_diagnostics_cpp::runWithDiagnosticsOption)

#include "tst_StatusBarDiagnostics.moc"
