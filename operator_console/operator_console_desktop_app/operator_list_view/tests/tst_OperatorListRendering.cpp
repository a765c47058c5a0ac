#include "OperatorListFixture.h"

#include "operator_list_view/OperatorListView.h"
#include "operator_list_view/impl/OperatorListViewImpl.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "MPalette.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

using namespace operator_list_test;
using namespace operator_list_view_impl;

// Pictures of the operator list and its options page in the light and the
// dark palette, for a person to look at.
class TestOperatorListRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static void save(QWidget* widget, const QString& name, bool dark)
    {
        QVERIFY(widget->grab().toImage().save(Screenshots::pngPath(name + (dark ? "_dark" : "_light"))));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // The palette outlives the widgets that draw with it.
        MPalette palette(nullptr);
        OperatorListWindow w;
        rendering::buildPalette(&palette, dark);
        rendering::paintWithPalette(&palette, w.window());
        w.setOperators({{1, "me", 1, "me@example.com", "Support", 2, "Mia Example", kMySessionId},
                        {2, "bob", 3, "bob@example.com", "Sales<br>Marketing", 1, "Bob Builder"},
                        {3, "carla", 2, "", "Support", 0, "Carla Diaz"},
                        {4, "dan", 1, "dan@example.com", "Billing", 12, "Dan Brown"}});
        w.addRoom(9, {});
        w.viewContext()->setCurrentRoomId(9);
        auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
        list->resize(760, 220);
        w.window()->resize(760, 220);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        list->tableView()->selectRow(1);
        settle();
        save(list, "operator_list", dark);

        OptionsWidget options(defaultProfile(), nullptr);
        rendering::paintWithPalette(&palette, &options);
        OptionsPage* page = OperatorListView::createOptionsPage(&options);
        page->load(false);
        page->resize(420, 360);
        save(page, "operator_list_options_page", dark);
    }
};

OC_TEST_MAIN(TestOperatorListRendering)
#include "tst_OperatorListRendering.moc"
