#include "access_restrictions_view/AccessRestrictionsDialog.h"
#include "access_restrictions_view/impl/AccessRestrictionIpAddressView.h"
#include "access_restrictions_view/impl/AccessRestrictionsDeleteWidgets.h"
#include "access_restrictions_view/impl/AccessRestrictionsSearch.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewImpl.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "stand_in/TlsStandIn.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "model_core/AccessRestrictionsPool.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"

#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace access_restrictions_view_impl;

namespace tst_access_restrictions_dialog_cpp {

// A main window of a profile with its blocked-IP dialog, the operator
// allowed to block.
class DialogWindow
{
public:
    explicit DialogWindow(Profile* profile = Config::instance()->profiles().first(), MPalette* palette = nullptr)
        : m_window(std::make_unique<QWidget>())
        , m_viewContext(fake_action_sets::createViewContext(profile))
    {
        // Attached before the dialog is made, so that the dialog is built in a window that already
        // has its palette.
        if (palette != nullptr)
            MPalette::attach(palette, m_window.get());
        m_window->resize(640, 480);
        m_viewContext->setMainWindowWidget(m_window.get());
        // Set before the dialog exists, so that it starts enabled.
        model()->myOperatorPermissions()->setBlockVisitors(true);
        m_dialog = new AccessRestrictionsDialog(m_viewContext.get(), m_window.get());
        m_dialog->resize(480, 600);
    }
    ~DialogWindow()
    {
        // The window goes first, because the dialog and its view below it hold plain pointers to
        // the context. The default order would be the reverse: m_viewContext is declared last and
        // would be destroyed first.
        m_window.reset();
        m_viewContext.reset();
    }

    Model* model() const { return m_viewContext->model(); }
    ViewContext* viewContext() const { return m_viewContext.get(); }
    AccessRestrictionsDialog* dialog() const { return m_dialog; }
    AccessRestrictionsViewImpl* view() const { return m_dialog->view(); }

    // Replaces the whole list. The pool takes the new entries as plain pointers, and nothing here
    // deletes them.
    void setAddresses(const QList<QPair<QString, QString>>& entries)
    {
        QList<AccessRestrictionsIpAddress*> list;
        for (const auto& [ip, description] : entries)
            list << new AccessRestrictionsIpAddress(ip, description);
        model()->accessRestrictionsPool()->setIpAddresses(list);
    }
    // Reads the text fields of the rows rather than the pool, so the comparison covers filtering,
    // order and the filling of reused rows.
    QStringList shownAddresses() const
    {
        QStringList list;
        for (AccessRestrictionIpAddressView* row : view()->shownRows())
            list << row->ipAddressField()->text();
        return list;
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
    AccessRestrictionsDialog* m_dialog;
};

// "spam" occurs in two descriptions in different letter case, and only one address contains
// letters, which the case tests rely on.
const QList<QPair<QString, QString>> kEntries = {
    {"10.0.0.1", "Spam bot"}, {"192.168.7.20", "abusive language"}, {"fe80::1", "Repeated SPAM"}};

// Finds the box of type T in the profile's confirmation pane, or returns null when there is no
// pane or no such box in it.
template <typename T>
T* openConfirmation(const ViewContext* viewContext)
{
    ToolWidget* pane = ToolWidget::find(AccessRestrictionIpAddressView::confirmationKey(viewContext));
    if (pane == nullptr)
        return nullptr;
    // The box classes have no Q_OBJECT, so findChildren<T*>() would go by the meta-object of a
    // base class and could return other widgets; dynamic_cast tells the real type.
    for (QObject* child : pane->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

} // namespace tst_access_restrictions_dialog_cpp

// The blocked-IP dialog: the list and its search, the empty hint, the
// permission, the unblock confirmation and request, the stored visibility.
class TestAccessRestrictionsDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    StandInHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        // The style is set only if the application does not use it already.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
        m_server = startWebApiStandIn(this);
        QVERIFY(m_server);
    }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << "" << QStringList{"10.0.0.1", "192.168.7.20", "fe80::1"};
        QTest::newRow("description only, case ignored") << "spam" << QStringList{"10.0.0.1", "fe80::1"};
        QTest::newRow("address case ignored") << "FE80" << QStringList{"fe80::1"};
        // The search text is not trimmed: "Spam bot" ends right after "bot", so nothing matches,
        // whereas "abusive " in the next row is followed by "language".
        QTest::newRow("trailing space") << "bot " << QStringList{};
        QTest::newRow("inner space") << "abusive " << QStringList{"192.168.7.20"};
    }

    void searchFilters()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        DialogWindow w;
        w.setAddresses(kEntries);
        w.view()->searchField()->setText(search);
        QCOMPARE(w.shownAddresses(), shown);
        // The hint depends on the pool, not on the matches: a search that finds nothing leaves it
        // hidden and the search field in reach. isHidden() is used because a child of a window
        // that is not shown is not visible even after its own show().
        QVERIFY(w.view()->emptyListLabel()->isHidden());
        QVERIFY(!w.view()->searchField()->isHidden());
    }

    // An empty list shows only the hint; the hidden search field keeps its
    // text and filters the next list.
    void emptyListAndHiddenSearch()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        DialogWindow w;
        QVERIFY(!w.view()->emptyListLabel()->isHidden());
        QCOMPARE(w.view()->emptyListLabel()->text(),
                 QString("The list of IPs blocked in your account will be displayed in this window"));
        QVERIFY(w.view()->titleLabel()->isHidden());
        QVERIFY(w.view()->searchField()->isHidden());
        w.setAddresses(kEntries);
        w.view()->searchField()->setText("192");
        w.setAddresses({});
        QVERIFY(w.view()->searchField()->isHidden());
        QVERIFY(w.shownAddresses().isEmpty());
        w.setAddresses(kEntries);
        QCOMPARE(w.view()->searchField()->text(), QString("192"));
        QCOMPARE(w.shownAddresses(), QStringList{"192.168.7.20"});
    }

    // Long lists get their rows in batches as they are scrolled.
    void rowsAreMadeAsNeeded()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        DialogWindow w;
        QList<QPair<QString, QString>> many;
        // Gives distinct addresses: 999 is 3 * 256 + 231, so the last entry is 10.1.3.231.
        for (int i = 0; i < 1000; ++i)
            many << qMakePair(QString("10.1.%1.%2").arg(i / 256).arg(i % 256), QString("entry %1").arg(i));
        w.setAddresses(many);
        // All matches are counted at once, although only the first batch has rows.
        QCOMPARE(w.view()->matchCount(), 1000);
        QCOMPARE(w.view()->shownRows().size(), AccessRestrictionsViewImpl::kRowBatch);
        w.dialog()->show();
        QScrollBar* bar = w.view()->scrollArea()->verticalScrollBar();
        // The scroll range appears only after the shown dialog has been laid out, which needs the
        // event loop.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // Compared with "greater than", because the grown range can bring in more than one further
        // batch.
        QTRY_VERIFY(w.view()->shownRows().size() > AccessRestrictionsViewImpl::kRowBatch);
        // The match lies far beyond the first batch, so this shows that the search covers all
        // entries and not just the rows already made.
        w.view()->searchField()->setText("entry 999");
        QCOMPARE(w.shownAddresses(), QStringList{"10.1.3.231"});
    }

    void permissionTurnsTheDialogAndTheConfirmation()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        DialogWindow w;
        w.setAddresses(kEntries);
        w.dialog()->show();
        w.view()->shownRows().at(1)->removeButton()->click();
        auto* confirm = openConfirmation<AccessRestrictionsDeleteConfirmDialog>(w.viewContext());
        QVERIFY(confirm != nullptr);
        QVERIFY(w.dialog()->isEnabled() && confirm->isEnabled());
        // No event loop runs between the change and the checks, so the dialog and the open
        // confirmation must both react within the model's signal.
        w.model()->myOperatorPermissions()->setBlockVisitors(false);
        QVERIFY(!w.dialog()->isEnabled());
        QVERIFY(!confirm->isEnabled());
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        QVERIFY(w.dialog()->isEnabled() && confirm->isEnabled());
    }

    // One confirmation per window: a second remove click brings the first
    // forward; another profile's window has its own.
    void oneConfirmationPerWindow()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        DialogWindow w;
        // The first address contains markup on purpose: the box has to show the tags as text
        // instead of making the address bold.
        w.setAddresses({{"<b>10.0.0.1</b>", "markup"}, {"10.0.0.2", ""}});
        w.dialog()->show();
        w.view()->shownRows().at(0)->removeButton()->click();
        auto* first = openConfirmation<AccessRestrictionsDeleteConfirmDialog>(w.viewContext());
        QVERIFY(first != nullptr);
        QCOMPARE(first->windowTitle(), QString("Unblock this IP address?"));
        QCOMPARE(first->textBrowser()->toPlainText(), QString("IP address: <b>10.0.0.1</b>"));
        w.view()->shownRows().at(1)->removeButton()->click();
        // The key belongs to the profile and not to the row, so the second click finds the first
        // box, which still asks about the first address.
        QCOMPARE(openConfirmation<AccessRestrictionsDeleteConfirmDialog>(w.viewContext()), first);
        QCOMPARE(first->ipAddress(), QString("<b>10.0.0.1</b>"));

        Profile* second = Config::instance()->findProfile("second");
        // The profile may already exist in the configuration, so it is created only when it is not
        // found.
        if (second == nullptr)
            second = Config::instance()->createProfile("second");
        QVERIFY(second != nullptr);
        DialogWindow other(second);
        other.setAddresses({{"10.9.9.9", ""}});
        other.dialog()->show();
        other.view()->shownRows().at(0)->removeButton()->click();
        auto* otherBox = openConfirmation<AccessRestrictionsDeleteConfirmDialog>(other.viewContext());
        QVERIFY(otherBox != nullptr && otherBox != first);
        QCOMPARE(otherBox->ipAddress(), QString("10.9.9.9"));
    }

    // "Unblock" sends the request and follows it over the blocked-IP window,
    // also from a confirmation undocked into a window of its own, which goes
    // at once.
    void unblockRequest_data()
    {
        QTest::addColumn<bool>("undocked");
        QTest::newRow("docked") << false;
        QTest::newRow("undocked") << true;
    }

    void unblockRequest()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        QFETCH(bool, undocked);
        // The held response keeps the request running, so that the progress box stays open for the
        // checks below.
        m_server->setDefaultResponse(StandInResponse::hold());
        DialogWindow w;
        w.setAddresses(kEntries);
        w.dialog()->show();
        w.view()->shownRows().at(0)->removeButton()->click();
        // A QPointer, because the click below deletes the box and the test waits for the pointer
        // to turn null.
        QPointer<AccessRestrictionsDeleteConfirmDialog> confirm =
            openConfirmation<AccessRestrictionsDeleteConfirmDialog>(w.viewContext());
        if (undocked) {
            ToolWidget* pane = ToolWidget::find(AccessRestrictionIpAddressView::confirmationKey(w.viewContext()));
            emit qobject_cast<ToolWidgetFrame*>(pane->parentWidget())->titleBar()->undockRequested();
            // The box now lies in a tool window of its own, so its current window would be the
            // wrong place for the progress box.
            QVERIFY(qobject_cast<ToolWindow*>(confirm->window()));
        }
        static_cast<MButton*>(confirm->unblockButton())->click();
        // The box goes through deleteLater(), so the event loop has to run first.
        QTRY_VERIFY(confirm.isNull());
        QPointer<AccessRestrictionsDeleteProcessWidget> process;
        // Searching below the blocked-IP dialog also proves the place: a progress box over the
        // undocked tool window would not be found here.
        for (QObject* child : w.dialog()->findChildren<QObject*>()) {
            if (auto* found = dynamic_cast<AccessRestrictionsDeleteProcessWidget*>(child))
                process = found;
        }
        QVERIFY(process);
        QCOMPARE(process->textBrowser()->toPlainText(), QString("Unblocking IP..."));
        QTRY_VERIFY(process->isVisible());
        // The request crosses a real connection, hence the longer time limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
        QVERIFY(m_server->requests().first().formItems().size() > 0);
        // Success ends the job, and the progress box then has to vanish without a click.
        m_server->heldExchanges().first()->respond(200, "{}");
        QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), 10000);
        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
    }

    // "isVisible" is written by Exit only.
    void visibilityStoredOnExitOnly()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        const UiPrefs prefs(Config::instance()->profiles().first()->profileName(), "AccessRestrictionsDialog");
        {
            DialogWindow w;
            w.dialog()->show();
            // Showing the dialog alone must not store anything; the default of false stands for a
            // missing value.
            QVERIFY(!prefs.loadBool("isVisible", false));
            fake_action_sets::globalActionsOf(w.viewContext())->m_exit->trigger();
            QVERIFY(prefs.loadBool("isVisible", false));
        }
        {
            DialogWindow w;
            // The stored true makes the new window trigger the blocked-IPs action by itself, but
            // only after the constructor, so the spy is attached in time.
            QSignalSpy shown(fake_action_sets::windowActionsOf(w.viewContext())->m_blockedIps, &QAction::triggered);
            QTRY_COMPARE(shown.count(), 1);
            fake_action_sets::globalActionsOf(w.viewContext())->m_exit->trigger();
            // The default is true here, so the check passes only if Exit really wrote false. This
            // test has not shown the dialog of this second window.
            QVERIFY(!prefs.loadBool("isVisible", true));
        }
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        using namespace tst_access_restrictions_dialog_cpp;
        QFETCH(bool, dark);
        // Declared before the window, so that it is destroyed after the widgets that use it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        const QString suffix = dark ? "_dark" : "_light";
        DialogWindow w(Config::instance()->profiles().first(), &palette);
        w.dialog()->show();
        // Waits until the window is on the screen, so that the picture is not taken too early.
        QVERIFY(QTest::qWaitForWindowExposed(w.dialog()));
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("access_restrictions_empty" + suffix)));
        w.setAddresses(kEntries);
        w.view()->searchField()->setText("");
        QTRY_VERIFY(w.view()->shownRows().at(0)->isVisible());
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("access_restrictions_list" + suffix)));
        // The failure text has angle brackets, which must appear in the box as they are and not be
        // taken for a tag.
        m_server->setDefaultResponse(
            StandInResponse::reply(400, "{\"errorDescription\":\"Address <10.0.0.1> is not blocked\"}"));
        w.view()->shownRows().at(0)->removeButton()->click();
        auto* confirm = openConfirmation<AccessRestrictionsDeleteConfirmDialog>(w.viewContext());
        QVERIFY(confirm);
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("access_restrictions_confirm" + suffix)));
        static_cast<MButton*>(confirm->unblockButton())->click();
        AccessRestrictionsDeleteProcessWidget* process = nullptr;
        // Looks again on every try, since the reply arrives later. The box counts as ready once it
        // has its one button, which comes with the error.
        QTRY_VERIFY([&] {
            for (QObject* child : w.dialog()->findChildren<QObject*>()) {
                if (auto* found = dynamic_cast<AccessRestrictionsDeleteProcessWidget*>(child))
                    process = found;
            }
            return process != nullptr && process->buttons().size() == 1;
        }());
        QCOMPARE(process->textBrowser()->toPlainText(), QString("Error: Address <10.0.0.1> is not blocked"));
        QTRY_VERIFY(process->buttons().first()->isVisible());
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("access_restrictions_error" + suffix)));
        // Put back so that later requests succeed again.
        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
    }
};

OC_TEST_MAIN(TestAccessRestrictionsDialog)
#include "tst_AccessRestrictionsDialog.moc"
