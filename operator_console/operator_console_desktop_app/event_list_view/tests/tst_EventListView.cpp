/*
 * Tests the events table through the public factory and a real event list, with the settings
 * store, clock, profile and model made anew for each run of a test. Events get their times from
 * the fake clock, which is set just before each one is added, so the expected texts and orders are
 * exact. Most checks read the sorted rows from the view's own model; the test of row changes goes
 * through the proxy to the source model and watches its signals.
 */
#include "event_list_view/EventListView.h"
#include "event_list_view/impl/EventListViewImpl.h"
#include "event_list_view/impl/EventsTableIcons.h"
#include "event_list_view/impl/EventsTableModel.h"
#include "event_list_view/impl/EventsTableView.h"

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "FakeWallClock.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/internationalization/Tr.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_commons/ViewCommonsPhrases.h"

#include "OcTest.h"
#include "PlainTips.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace event_list_view_impl;

namespace tst_event_list_view_cpp {

// Built as local time, because the table shows local time: the expected text 09:05:07 then holds
// in whichever time zone the test runs.
const qint64 kMarch5th2024 = QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)).toMSecsSinceEpoch();

} // namespace tst_event_list_view_cpp

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function and each of
// its data rows. A slot ending in _data supplies the rows for the test of the same name.
class TestEventListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyListShowsTheHeaders();
    void firstStartStoresTheDefaultLayout();
    void cells();
    void tipsShowNicknamesAsTyped_data();
    void tipsShowNicknamesAsTyped();
    void newestFirstAndTiesKeepTheirOrder_data();
    void newestFirstAndTiesKeepTheirOrder();
    void layoutIsKeptPerProfile();
    void oldestGoesAfter1024();
    void anEventChangesOnlyItsRows();
    void screenshots_data();
    void screenshots();

private:
    // The table belongs to m_view: the pointer is good until the next createView() or until m_view
    // is reset.
    EventsTableView* createView(Profile* profile);
    void addEvent(qint64 utcMillis, const QString& text, DisplayEventSeverity severity = DisplayEventSeverity::Info);
    QStringList shownTexts(EventsTableView* view) const;

    std::unique_ptr<TemporarySettingsStore> m_store;
    std::unique_ptr<FakeWallClock> m_clock;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<EventListView> m_view;
};

void TestEventListView::initTestCase()
{
    rendering::useProgramStyle();
}

void TestEventListView::init()
{
    using namespace tst_event_list_view_cpp;
    // The store and the clock come first, so both are in place before the profile and the model
    // are built.
    m_store = std::make_unique<TemporarySettingsStore>();
    m_clock = std::make_unique<FakeWallClock>(kMarch5th2024);
    m_profile = std::make_unique<Profile>(QStringLiteral("Work"), ConfigSections());
    m_model = std::make_unique<Model>();
}

void TestEventListView::cleanup()
{
    // Takes down in the reverse order of init(). The view keeps plain pointers to the model and
    // the profile, so it has to go before them.
    m_view.reset();
    m_model.reset();
    m_profile.reset();
    m_clock.reset();
    m_store.reset();
}

EventsTableView* TestEventListView::createView(Profile* profile)
{
    // The new view is built before reset() deletes the old one, so for a moment both exist. A
    // layout the new view is to restore must therefore be stored before this call.
    m_view.reset(EventListView::create(profile, m_model.get(), nullptr));
    m_view->resize(640, 300);
    // The static cast holds because create() builds an EventListViewImpl.
    return static_cast<EventListViewImpl*>(m_view.get())->eventsTableView();
}

void TestEventListView::addEvent(qint64 utcMillis, const QString& text, DisplayEventSeverity severity)
{
    // The event is given no time of its own and takes the clock's, so the clock must be set before
    // the event is added.
    FakeWallClock::set(utcMillis);
    m_model->displayEventList()->addDisplayEvent(text, severity);
}

QStringList TestEventListView::shownTexts(EventsTableView* view) const
{
    QStringList texts;
    // Walks the proxy's rows, so the texts come in the order the table shows, not in the order of
    // the list.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, 1).data().toString());
    return texts;
}

void TestEventListView::emptyListShowsTheHeaders()
{
    EventsTableView* view = createView(m_profile.get());
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(view->model()->columnCount(), 2);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), ViewCommonsPhrases::dateAndTime());
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), ViewCommonsPhrases::details());
    QVERIFY(view->verticalHeader()->isHidden());
    QVERIFY(view->isSortingEnabled());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(view->horizontalHeader()->sectionsMovable());
    QVERIFY(!view->horizontalHeader()->highlightSections());
}

void TestEventListView::firstStartStoresTheDefaultLayout()
{
    EventsTableView* view = createView(m_profile.get());
    // The defaults are scaled by the DPI; the plain 200 and 400 hold at a scale of 1.
    QCOMPARE(view->columnWidth(0), 200);
    QCOMPARE(view->columnWidth(1), 400);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // No waiting is needed here: the constructor itself saves the defaults when it finds no stored
    // layout.
    QCOMPARE(UiPrefs("Work", "DisplayEventsTable").loadByteArray("Layout", {}), view->horizontalHeader()->saveState());
}

void TestEventListView::cells()
{
    using namespace tst_event_list_view_cpp;
    EventsTableView* view = createView(m_profile.get());
    addEvent(kMarch5th2024, "Missed call from a visitor", DisplayEventSeverity::Warn);
    // Added two seconds after the warning, so the default descending order puts this event in row
    // 0 and the warning in row 1.
    addEvent(kMarch5th2024 + 2000, "Call accepted", DisplayEventSeverity::Info);
    QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), 2);
    // Newest first.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("09:05:09, March 5, 2024"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("09:05:07, March 5, 2024"));
    QCOMPARE(model->index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Missed call from a visitor"));
    QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("09:05:07, March 5, 2024"));

    const QImage info = model->index(0, 0).data(Qt::DecorationRole).value<QImage>();
    const QImage warn = model->index(1, 0).data(Qt::DecorationRole).value<QImage>();
    QCOMPARE(info.size(), QSize(16, 16));
    // Compared with the icon rendered for 96 DPI at a ratio of 1, so the view under test must run
    // at that scale too.
    QCOMPARE(info, EventsTableIcons::instance().infoIcon.toImage(QSizeF(16, 16), DpiInfo(96, 96, 1.0), Qt::IgnoreAspectRatio));
    QCOMPARE(warn, EventsTableIcons::instance().warnIcon.toImage(QSizeF(16, 16), DpiInfo(96, 96, 1.0), Qt::IgnoreAspectRatio));
    // Only the time column has an icon, and the model answers roles it does not handle with an
    // invalid value.
    QVERIFY(!model->index(0, 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!model->index(0, 1).data(Qt::TextAlignmentRole).isValid());

    // The month stays English; the headers follow the display language.
    const Tr::LanguageId language = Tr::language();
    // Texts are built at each read, so the switch shows without a new event or a model reset.
    Tr::setLanguage(Tr::German);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("09:05:07, March 5, 2024"));
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), ViewCommonsPhrases::dateAndTime());
    // The language is set for the whole process, so the former one is put back for the tests that
    // follow.
    Tr::setLanguage(language);
}

void TestEventListView::tipsShowNicknamesAsTyped_data()
{
    plain_tips::addOutsideTextRows();
}

// The event texts carry visitors' and operators' nicknames.
void TestEventListView::tipsShowNicknamesAsTyped()
{
    using namespace tst_event_list_view_cpp;
    QFETCH(QString, text);
    EventsTableView* view = createView(m_profile.get());
    const QString event = text + QStringLiteral(" entered the room");
    addEvent(kMarch5th2024, event);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Qt tool tips may take a text for rich text by its look, and then markup typed into a
    // nickname would be rendered instead of shown. The helper compares the tip with the event's
    // text as typed.
    const QString tip = plain_tips::itemTip(view, view->model()->index(0, 1));
    QVERIFY2(plain_tips::showsAsTyped(tip, event), plain_tips::describe(tip, event).constData());
    // A tip is a window of its own, hidden here so that it does not linger into the next data row.
    QToolTip::hideText();
}

void TestEventListView::newestFirstAndTiesKeepTheirOrder_data()
{
    // QFETCH finds the columns by these names and types, so both must match the test below.
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");
    // The ties read 1, 2, 3 in both directions: equal rows keep the order of the list, so the
    // descending result is not the ascending one reversed.
    QTest::newRow("descending") << Qt::DescendingOrder << QStringList{"later", "tie 1", "tie 2", "tie 3", "first"};
    QTest::newRow("ascending") << Qt::AscendingOrder << QStringList{"first", "tie 1", "tie 2", "tie 3", "later"};
}

void TestEventListView::newestFirstAndTiesKeepTheirOrder()
{
    using namespace tst_event_list_view_cpp;
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);
    EventsTableView* view = createView(m_profile.get());
    addEvent(kMarch5th2024, "first");
    // Three events within one second compare equal.
    addEvent(kMarch5th2024 + 5000, "tie 1");
    // At 5000, 5300 and 5900 ms past 09:05:07 all three fall into the second 09:05:12 and have the
    // same sort key.
    addEvent(kMarch5th2024 + 5300, "tie 2");
    addEvent(kMarch5th2024 + 5900, "tie 3");
    addEvent(kMarch5th2024 + 61000, "later");
    view->sortByColumn(0, order);
    QCOMPARE(shownTexts(view), expected);
}

void TestEventListView::layoutIsKeptPerProfile()
{
    EventsTableView* view = createView(m_profile.get());
    // Column order, width, sort column and sort direction all leave their defaults, so each check
    // below would notice a value that was not restored.
    view->horizontalHeader()->moveSection(1, 0);
    view->setColumnWidth(0, 123);
    view->sortByColumn(1, Qt::AscendingOrder);
    const QByteArray changed = view->horizontalHeader()->saveState();
    // QTRY_COMPARE polls, so a save that comes a little after the change still counts. It also
    // makes sure the layout is stored before the next view reads it.
    QTRY_COMPARE(UiPrefs("Work", "DisplayEventsTable").loadByteArray("Layout", {}), changed);

    view = createView(m_profile.get());
    QCOMPARE(view->horizontalHeader()->visualIndex(1), 0);
    QCOMPARE(view->columnWidth(0), 123);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    // A profile of another name has no stored layout yet, so its view must start from the
    // defaults.
    Profile other(QStringLiteral("Other"), ConfigSections());
    view = createView(&other);
    QCOMPARE(view->horizontalHeader()->visualIndex(1), 1);
    QCOMPARE(view->columnWidth(0), 200);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);
    // The view points to the local profile, so it is deleted here, before that profile goes out of
    // scope.
    m_view.reset();
}

void TestEventListView::oldestGoesAfter1024()
{
    using namespace tst_event_list_view_cpp;
    EventsTableView* view = createView(m_profile.get());
    // Fills the list exactly to its cap, one event per second; newest first, "event 0" is then the
    // last row.
    for (int i = 0; i < DisplayEventList::kMaxDisplayEvents; ++i)
        addEvent(kMarch5th2024 + i * 1000, "event " + QString::number(i));
    QCOMPARE(view->model()->rowCount(), 1024);
    QCOMPARE(shownTexts(view).last(), QStringLiteral("event 0"));
    // 2000 s after the start lies beyond the 1023 s of the last event in the loop, so this one
    // sorts to the top while the cap drops "event 0".
    addEvent(kMarch5th2024 + 2000000, "newest");
    QCOMPARE(view->model()->rowCount(), 1024);
    QCOMPARE(shownTexts(view).first(), QStringLiteral("newest"));
    QVERIFY(!shownTexts(view).contains(QStringLiteral("event 0")));
}

// A new event inserts its row and the cap removes the oldest; the rows
// between, and the operator's selection among them, stay.
void TestEventListView::anEventChangesOnlyItsRows()
{
    using namespace tst_event_list_view_cpp;
    EventsTableView* view = createView(m_profile.get());
    // Stops one short of the cap, at 1023 events: the next event only fills the list, and the one
    // after it pushes out the oldest.
    for (int i = 0; i < DisplayEventList::kMaxDisplayEvents - 1; ++i)
        addEvent(kMarch5th2024 + i * 1000, "event " + QString::number(i));
    auto* proxy = static_cast<QSortFilterProxyModel*>(view->model());
    // The source model numbers its rows in list order, oldest first, so the expected row numbers
    // below do not depend on the sorting.
    QAbstractItemModel* rows = proxy->sourceModel();
    // With "event 1022" on top, row 5 is "event 1017", which neither of the two new events
    // touches.
    view->selectRow(5);
    // selectedRows(1) gives the selected row's index in the text column, so the selection is
    // followed by its text and not by its row number.
    const QString selected = view->selectionModel()->selectedRows(1).value(0).data().toString();
    QVERIFY(!selected.isEmpty());
    // The spies start after the list is filled, so they count only what the two events below
    // cause.
    QSignalSpy resets(rows, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);

    addEvent(kMarch5th2024 + 2000000, "below the cap");
    addEvent(kMarch5th2024 + 2001000, "at the cap");
    QCOMPARE(rows->rowCount(), DisplayEventList::kMaxDisplayEvents);
    QCOMPARE(removed.size(), 1);
    // The signal carries parent, first and last: 0 and 0 mean that just the oldest row went.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 0);
    QCOMPARE(inserted.size(), 2);
    // The second insert lands at 1023, not 1024, because the removal had already brought the count
    // down by one.
    QCOMPARE(inserted.at(1).at(1).toInt(), DisplayEventList::kMaxDisplayEvents - 1);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("event 1"));
    QCOMPARE(rows->index(DisplayEventList::kMaxDisplayEvents - 1, 1).data().toString(), QStringLiteral("at the cap"));
    QCOMPARE(shownTexts(view).first(), QStringLiteral("at the cap"));
    // Two newer rows now stand above the selected one, moving it from row 5 to row 7; the
    // selection must have moved with it. A model reset would have cleared it.
    QCOMPARE(view->selectionModel()->selectedRows(1).value(0).data().toString(), selected);
}

void TestEventListView::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestEventListView::screenshots()
{
    using namespace tst_event_list_view_cpp;
    QFETCH(bool, dark);
    // A palette as constructed serves the light picture; only the dark row rebuilds it.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    // Declared after the palette, so the host is destroyed first and never outlives the palette it
    // was filled with.
    QWidget host;
    rendering::fillWithPalette(&palette, &host);
    host.resize(620, 200);
    // The host owns this view and m_view stays empty. The host dies at the end of the function,
    // before cleanup() deletes the model and the profile.
    EventListView* view = EventListView::create(m_profile.get(), m_model.get(), &host);
    view->resize(host.size());
    addEvent(kMarch5th2024, "Missed call from a visitor on /pricing", DisplayEventSeverity::Warn);
    addEvent(kMarch5th2024 + 65000, "Chat with a visitor from Lyon accepted", DisplayEventSeverity::Info);
    addEvent(kMarch5th2024 + 125000, "Your presence changed to Away", DisplayEventSeverity::Info);
    // Row 1 is the middle event in either direction, so the picture shows a selected row between
    // two plain ones.
    static_cast<EventListViewImpl*>(view)->eventsTableView()->selectRow(1);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Checks only that the picture was written; its content is compared with nothing here.
    QVERIFY(host.grab().toImage().save(Screenshots::pngPath(dark ? "event_list_view_dark" : "event_list_view_light")));
}

// The test class carries Q_OBJECT inside a source file, so moc's output has to be included at the
// end of this same file.
OC_TEST_MAIN(TestEventListView)
#include "tst_EventListView.moc"
