#include "CoreActionsFixture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "core_actions/AbstractCoreActions.h"
#include "core_actions/impl/OperatorLoginDialog.h"
#include "live_update/LiveUpdate.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/LiveUpdateStandIn.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace core_actions_test;

// While the update server calls the running version critical, the login
// action refuses to log in and shows the obsolete-version box instead.
class TestCriticalUpdateLogin : public QObject
{
    Q_OBJECT

private slots:
    void aCriticalUpdateRefusesTheLogin()
    {
        ChatServerStandIn server;
        LiveUpdateStandIn update(&server);
        update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::Critical);
        LiveUpdate* liveUpdate = LiveUpdate::instance();
        liveUpdate->setConfig(LiveUpdateConfig("Operator Console", Version(7, 2, 6, 1), "win32", update.baseUrl(),
                                               {{"accounts", ""}}, 3600, 86400));
        // The spy is attached before the check starts, so the signal cannot slip by between the
        // two.
        QSignalSpy critical(liveUpdate, &LiveUpdate::criticalUpdateDetected);
        liveUpdate->checkForUpdate();
        QVERIFY(critical.wait(10000));
        QVERIFY(liveUpdate->isCriticalUpdateDetected());

        Window window(defaultProfile());
        CoreActions* actions = AbstractCoreActions::create(window.viewContext(), window.viewContext());
        window.viewContext()->setCoreActions(actions);
        QString boxText;
        // boxText is read straight after trigger(), so the box has to be answered before trigger()
        // returns. The timer does that from inside the box's own event loop: every 10 ms it looks
        // for a visible message box, keeps its text and accepts it.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&boxText] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    boxText = box->text();
                    box->accept();
                }
            }
        });
        answer.start(10);
        // The refusal asks the server again; a lifted flag lets the next login through.
        update.setInfoAnswer(LiveUpdateStandIn::InfoAnswer::Offer);
        actions->loginLogoutAction()->trigger();
        QVERIFY(boxText.contains("obsolete"));
        QVERIFY(window.mainWindow()->findChildren<core_actions_impl::OperatorLoginDialog*>().isEmpty());
        QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("core_actions_impl::LoginLogoutAction"),
                                               defaultProfile()->profileName(), QString()))
                == nullptr);
        // The new answer arrives through the event loop, so the flag is polled rather than read
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(!liveUpdate->isCriticalUpdateDetected(), 10000);
    }

private:
    TemporarySettingsStore m_store;
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
OC_TEST_MAIN(TestCriticalUpdateLogin)
#include "tst_CriticalUpdateLogin.moc"
