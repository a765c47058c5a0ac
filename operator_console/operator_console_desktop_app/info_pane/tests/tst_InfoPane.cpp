#include "InfoPaneFixture.h"

#include "info_pane/InfoPane.h"
#include "info_pane/impl/InfoPaneImpl.h"
#include "info_pane/impl/InfoPaneTabBar.h"
#include "info_pane/impl/VisitorMonitoringAdjuster.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "geo_location_map_view/GeoLocationMapView.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "visitor_list_view/VisitorListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace info_pane_impl;
using namespace info_pane_test;
using geo_location_map_view_model::GeoLocationMapViewModel;
using geo_location_map_view_model::ViewModelUpdatedEvent;

// The info pane: its pages by index, the stored index shared by the panes of
// a profile, its tab bar, and visitor monitoring while a Visitors or
// Location page can be seen.
class TestInfoPane : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_window;

    InfoPaneImpl* createPane()
    {
        auto* pane = static_cast<InfoPaneImpl*>(InfoPane::create(m_context.get(), m_window.get()));
        pane->resize(800, 500);
        // Shown to its (hidden) window: the shown page gets built.
        pane->show();
        return pane;
    }

    static int storedIndex() { return UiPrefs(defaultProfile()->profileName(), "InfoPane").loadInt("CurrentIndex", -7); }

    static QList<bool> visiblePages(InfoPaneImpl* pane)
    {
        QList<bool> visible;
        for (int i = 0; i < InfoPaneImpl::kPageCount; ++i)
            visible.append(pane->page(i) != nullptr && pane->page(i)->isVisibleTo(pane));
        return visible;
    }

    static QList<bool> checkedButtons(InfoPaneTabBar* tabBar)
    {
        QList<bool> checked;
        for (MButton* button : tabBar->findChildren<MButton*>(Qt::FindDirectChildrenOnly))
            checked.append(button->isChecked());
        return checked;
    }

    VisitorMonitoringAdjuster* adjuster() const
    {
        return VisitorMonitoringAdjuster::getOrCreateInstance(m_context->model());
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 500);
    }

    void cleanup()
    {
        m_window.reset();
        m_context.reset();
    }

    void pagesByIndex()
    {
        InfoPaneImpl* pane = createPane();
        QCOMPARE(pane->currentIndex(), 0);
        QCOMPARE(visiblePages(pane), QList<bool>({true, false, false, false}));
        QSignalSpy changed(pane, &InfoPaneImpl::currentChanged);
        pane->setCurrentIndex(2);
        QCOMPARE(visiblePages(pane), QList<bool>({false, false, true, false}));
        QCOMPARE(storedIndex(), 2);
        QCOMPARE(changed.size(), 1);
        pane->setCurrentIndex(2);
        QCOMPARE(changed.size(), 1);
        MessageCapture capture;
        pane->setCurrentIndex(4);
        pane->setCurrentIndex(-1);
        QVERIFY(capture.contains(QtCriticalMsg, "Invalid index: 4"));
        QVERIFY(capture.contains(QtCriticalMsg, "Invalid index: -1"));
        QCOMPARE(pane->currentIndex(), 2);
        QCOMPARE(storedIndex(), 2);
        QCOMPARE(changed.size(), 1);

        // A pane made later starts on the stored page; both follow requests
        // to show a visitor.
        InfoPaneImpl* second = createPane();
        QCOMPARE(second->currentIndex(), 2);
        emit m_context->showVisitorInVisitorListRequested(5);
        QCOMPARE(pane->currentIndex(), 1);
        QCOMPARE(second->currentIndex(), 1);
    }

    void pagesAreBuiltWhenFirstShown()
    {
        // As the main window does: the pane is hidden right after it is made.
        UiPrefs(defaultProfile()->profileName(), "InfoPane").saveInt("CurrentIndex", 1);
        auto* pane = static_cast<InfoPaneImpl*>(InfoPane::create(m_context.get(), m_window.get()));
        pane->resize(800, 500);
        pane->hide();
        QVERIFY(pane->page(3) != nullptr); // the Events page records from the start
        // The monitoring's round runs from the start, before any watched page exists.
        QCOMPARE(m_context->model()->findChildren<VisitorMonitoringAdjuster*>().size(), 1);
        pane->setCurrentIndex(2);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(pane->page(i) == nullptr, qPrintable(QString::number(i)));
        QVERIFY(adjuster()->watchedWidgets().isEmpty());

        pane->show();
        QVERIFY(pane->page(0) == nullptr && pane->page(1) == nullptr);
        QVERIFY(pane->page(2) != nullptr);
        QCOMPARE(visiblePages(pane), QList<bool>({false, false, true, false}));
        QCOMPARE(pane->page(2)->geometry(), QRect(0, 0, 800, 500));
        QCOMPARE(adjuster()->watchedWidgets().size(), 1);

        // Asking for the visitor list (to open a visitor's details) builds it hidden.
        QVERIFY(pane->visitorListView() != nullptr);
        QCOMPARE(visiblePages(pane), QList<bool>({false, false, true, false}));
        QCOMPARE(adjuster()->watchedWidgets().size(), 2);
    }

    // A corner notification's "show visitor in visitor list" builds the list
    // on its first use: the visitor is made current once its rows are in.
    void showingAVisitorInAListNotYetBuiltSelectsHim()
    {
        m_context->model()->visitorPool()->setVisitorMonitoringOn();
        for (qint64 id = 1; id <= 3; ++id)
            info_pane_test::addVisitor(m_context.get(), id);
        InfoPaneImpl* pane = createPane();
        QVERIFY(pane->page(1) == nullptr);
        MessageCapture capture;
        emit m_context->showVisitorInVisitorListRequested(2);
        QCOMPARE(pane->currentIndex(), 1);
        auto* table = pane->page(1)->findChild<QTableView*>();
        QVERIFY(table != nullptr);
        QTRY_VERIFY(table->currentIndex().isValid());
        const QModelIndex page = table->model()->index(table->currentIndex().row(), 8);
        QVERIFY2(page.data().toString().endsWith(QStringLiteral("/2")), qPrintable(page.data().toString()));
        QVERIFY(!capture.contains(QtCriticalMsg, "Visitor not found"));
    }

    void aBadStoredIndexShowsTheFirstPage()
    {
        UiPrefs(defaultProfile()->profileName(), "InfoPane").saveInt("CurrentIndex", 9);
        MessageCapture capture;
        InfoPaneImpl* pane = createPane();
        QVERIFY(capture.contains(QtCriticalMsg, "Invalid index: 9"));
        QCOMPARE(pane->currentIndex(), 0);
        QCOMPARE(visiblePages(pane), QList<bool>({true, false, false, false}));
    }

    void tabBar()
    {
        InfoPaneImpl* pane = createPane();
        pane->setCurrentIndex(3);
        QVERIFY(!pane->isTabBarVisible());
        pane->setTabBarVisible(true);
        pane->setTabBarVisible(true);
        InfoPaneTabBar* bar = pane->tabBar();
        QVERIFY(bar != nullptr);
        QCOMPARE(pane->findChildren<InfoPaneTabBar*>().size(), 1);
        QCOMPARE(checkedButtons(bar), QList<bool>({false, false, false, true}));
        const QList<MButton*> buttons = bar->findChildren<MButton*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Visitors"));

        QSignalSpy barChanged(bar, &InfoPaneTabBar::currentIndexChanged);
        buttons.at(1)->click();
        QCOMPARE(pane->currentIndex(), 1);
        QCOMPARE(checkedButtons(bar), QList<bool>({false, true, false, false}));
        // A click on the checked button keeps it checked and says nothing.
        buttons.at(1)->click();
        QVERIFY(buttons.at(1)->isChecked());
        QCOMPARE(barChanged.size(), 1);

        // The pages move below the tab bar at the next resize.
        m_window->show();
        pane->resize(801, 500);
        QCOMPARE(pane->page(1)->geometry().top(), bar->sizeHint().height());
        pane->setTabBarVisible(false);
        QVERIFY(pane->tabBar() == nullptr);
        pane->resize(800, 500);
        QCOMPARE(pane->page(1)->geometry().top(), 0);
    }

    void visitorMonitoringFollowsTheWatchedPages()
    {
        VisitorPool* pool = m_context->model()->visitorPool();
        UiPrefs(defaultProfile()->profileName(), "InfoPane").saveInt("CurrentIndex", 0);
        InfoPaneImpl* pane = createPane();
        InfoPaneImpl* second = createPane();
        pane->setCurrentIndex(0);
        second->setCurrentIndex(0);
        // The Visitors and Location pages are watched once they are built.
        QCOMPARE(adjuster()->watchedWidgets().size(), 0);
        QCOMPARE(m_context->model()->findChildren<VisitorMonitoringAdjuster*>().size(), 1);
        QCOMPARE(adjuster()->timer()->interval(), 1000);
        QVERIFY(adjuster()->timer()->isActive());

        // Team pages only: the switch-off is asked for.
        adjuster()->onService();
        QVERIFY(!pool->isVisitorMonitoringOn());
        QVERIFY(pool->visitorMonitoringOffTimer() != nullptr);

        // A Visitors page counts even while the window itself is hidden.
        pane->setCurrentIndex(1);
        adjuster()->onService();
        QVERIFY(pool->isVisitorMonitoringOn());
        QVERIFY(pool->visitorMonitoringOffTimer() == nullptr || !pool->visitorMonitoringOffTimer()->isActive());
        // A hidden pane does not.
        pane->hide();
        second->setCurrentIndex(3);
        adjuster()->onService();
        QVERIFY(pool->visitorMonitoringOffTimer() != nullptr && pool->visitorMonitoringOffTimer()->isActive());
        second->setCurrentIndex(2);
        adjuster()->onService();
        QVERIFY(pool->isVisitorMonitoringOn());

        MessageCapture capture;
        adjuster()->watch(second->visitorListView());
        QVERIFY(capture.contains(QtCriticalMsg, "This QWidget already added"));
        // The first pane's Visitors page, the second's Location and Visitors pages.
        QCOMPARE(adjuster()->watchedWidgets().size(), 3);
        delete second;
        delete pane;
        QCOMPARE(adjuster()->watchedWidgets().size(), 0);
        adjuster()->onService();
        QVERIFY(pool->visitorMonitoringOffTimer() != nullptr && pool->visitorMonitoringOffTimer()->isActive());
    }

    void mapPageShowsTheProfilesVisitors()
    {
        m_context->model()->visitorPool()->setVisitorMonitoringOn();
        addVisitor(m_context.get(), 1);
        addVisitor(m_context.get(), 2);
        InfoPaneImpl* pane = createPane();
        GeoLocationMapView* map = pane->geoLocationMapView();
        QVERIFY(map != nullptr);
        // The map is the profile's: its Options entry asks that profile for
        // the map's page.
        QSignalSpy options(m_context->profile(), &Profile::showOptionsWidgetRequested);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), map->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(map, &menuEvent);
        // The menu pops up at the next turn of the event loop.
        QPointer<QMenu> menu;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(menu->actions().size(), 1);
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(options.size(), 1);
        QCOMPARE(options.first().at(1).toString(), QStringLiteral("geo_location_map_view_impl::GeoLocationMapOptionsPage"));
        auto* viewModel = pane->findChild<GeoLocationMapViewModel*>();
        QVERIFY(viewModel != nullptr);
        QCOMPARE(viewModel->visitorItems().size(), 2);
        QSignalSpy updates(viewModel, &GeoLocationMapViewModel::viewModelUpdatedEvent);
        addVisitor(m_context.get(), 3);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().first().value<ViewModelUpdatedEvent>().m_createdVisitorItems.size(), 1);
    }
};

OC_TEST_MAIN(TestInfoPane)
#include "tst_InfoPane.moc"
