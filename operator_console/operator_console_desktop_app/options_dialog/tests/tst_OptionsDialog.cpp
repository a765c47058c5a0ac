#include "options_dialog/OptionsDialog.h"
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "options_gui_kit/OptionsPage.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using options_dialog_impl::OperatorConsoleOptionsWidget;

// Stands for the map view's page while the map is not part of the program.
class StandInMapPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit StandInMapPage(OptionsWidget* widget)
        : OptionsPage(widget)
    {
        setTitle(QStringLiteral("Geo-Location"));
    }
    // Nothing to load or save: the tests ask this page only for its name, title, apply mode and
    // place.
    void load(bool) override { }
    void save() override { }
};

namespace tst_options_dialog_cpp {

struct PageRow
{
    // The class name with its namespace, which is also the key that setCurrentPage() takes.
    QString name;
    QString title;
    // Compared with applyChangesMode(): 2 for Login, Proxy Settings and Spelling, 0 for the other
    // twelve.
    int applyMode;
};

// The console's pages in their order.
const QList<PageRow>& pageTable()
{
    static const QList<PageRow> rows = {
        {"options_dialog_impl::GeneralOptionsPage", "General", 0},
        {"PaletteOptionsPage", "Palette", 0},
        {"options_dialog_impl::ViewOptionsPage", "View", 0},
        {"options_dialog_impl::LoginOptionsPage", "Login", 2},
        {"options_dialog_impl::NetworkProxyOptionsPage", "Proxy Settings", 2},
        {"options_dialog_impl::EventsOptionsPage", "Notifications", 0},
        {"options_dialog_impl::TextMessagePaneOptionsPage", "Message Pane", 0},
        {"options_dialog_impl::TextMessageEditorOptionsPage", "Input Area", 0},
        {"spell_checker_impl::SpellCheckerOptionsPage", "Spelling", 2},
        {"options_dialog_impl::RoomTabPaneOptionsPage", "Chat Rooms", 0},
        {"operator_list_view_impl::OperatorListViewOptionsPage", "Operators", 0},
        {"visitor_list_view_impl::VisitorListOptionsPage", "Visitors", 0},
        {"StandInMapPage", "Geo-Location", 0},
        {"options_dialog_impl::RegionalOptionsPage", "Regional", 0},
        {"options_dialog_impl::DiagnosticsOptionsPage", "Diagnostics", 0},
    };
    return rows;
}

} // namespace tst_options_dialog_cpp

// The application's options dialog and the console's page set.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static Profile* profile() { return Config::instance()->profiles().first(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        OperatorConsoleOptionsWidget::setGeoLocationMapPageFactory(
            [](OptionsWidget* widget) { return new StandInMapPage(widget); });
    }

    void cleanupTestCase() { OperatorConsoleOptionsWidget::setGeoLocationMapPageFactory({}); }

    void theDialogIsOnePerApplicationAndMadeAnewAfterItWasDestroyed()
    {
        // The QPointer turns null once the dialog is deleted, which is how the test sees a
        // deletion that comes later than destroyInstance().
        QPointer<OptionsDialog> first = OptionsDialog::instance();
        QCOMPARE(OptionsDialog::instance(), first.data());
        QCOMPARE(first->size(), QSize(640, 480));
        QVERIFY(first->parent() == nullptr);
        OptionsDialog::destroyInstance();
        // A new one even while the old one waits for its deletion.
        QVERIFY(!first.isNull());
        QPointer<OptionsDialog> second = OptionsDialog::instance();
        // The old dialog still exists here, so the two addresses cannot be equal through reuse of
        // freed memory.
        QVERIFY(second.data() != first.data());
        // QTRY_VERIFY runs the event loop, which the pending deletion needs.
        QTRY_VERIFY(first.isNull());
        OptionsDialog::destroyInstance();
        // A repeated call, with the instance already given up, has to do no harm.
        OptionsDialog::destroyInstance();
        QTRY_VERIFY(second.isNull());
    }

    void fifteenPagesInTheirOrderWithTitlesIconsAndApplyModes()
    {
        using namespace tst_options_dialog_cpp;
        // Made without a parent, so the unique_ptr is the owner.
        std::unique_ptr<OptionsWidget> widget(OptionsDialog::createOperatorConsoleOptionsWidget(profile(), nullptr));
        QCOMPARE(widget->profile(), profile());
        const QList<OptionsPage*> pages = widget->pages();
        QCOMPARE(pages.size(), pageTable().size());
        for (int i = 0; i < pages.size(); ++i) {
            const PageRow& row = pageTable().at(i);
            QCOMPARE(pages.at(i)->name(), row.name);
            QCOMPARE(pages.at(i)->title(), row.title);
            QCOMPARE(pages.at(i)->applyChangesMode(), row.applyMode);
            if (row.name != QLatin1String("StandInMapPage"))
                QVERIFY2(!pages.at(i)->icon().isNull(), qPrintable(row.name));
        }
    }

    void withoutTheMapViewItsPageIsLeftOut()
    {
        using namespace tst_options_dialog_cpp;
        OperatorConsoleOptionsWidget::setGeoLocationMapPageFactory({});
        std::unique_ptr<OptionsWidget> widget(OptionsDialog::createOperatorConsoleOptionsWidget(profile(), nullptr));
        initTestCase();
        const QList<OptionsPage*> pages = widget->pages();
        QCOMPARE(pages.size(), pageTable().size() - 1);
        // Row 12 of the table is the map page; with it gone, Regional moves up from 13 to 12.
        QCOMPARE(pages.at(12)->name(), QStringLiteral("options_dialog_impl::RegionalOptionsPage"));
    }

    void eachPageOpensByItsName()
    {
        using namespace tst_options_dialog_cpp;
        std::unique_ptr<OptionsWidget> widget(OptionsDialog::createOperatorConsoleOptionsWidget(profile(), nullptr));
        for (const PageRow& row : pageTable()) {
            widget->setCurrentPage(row.name);
            QCOMPARE(widget->currentPage()->name(), row.name);
        }
    }

    void theDialogsOwnWidgetHasThePageSet()
    {
        using namespace tst_options_dialog_cpp;
        // The dialog is the parent and deletes the widget with itself, hence the raw pointer here
        // and destroyInstance() at the end.
        OptionsWidget* widget = OptionsDialog::instance()->createOptionsWidget(profile());
        QVERIFY(qobject_cast<OperatorConsoleOptionsWidget*>(widget) != nullptr);
        QCOMPARE(widget->parent(), OptionsDialog::instance());
        QCOMPARE(widget->pages().size(), pageTable().size());
        OptionsDialog::destroyInstance();
    }
};

OC_TEST_MAIN(TestOptionsDialog)
#include "tst_OptionsDialog.moc"
