/*
 * Drives a real VisitorTableView through its window: mouse and key events go in, and the stored
 * layout, the current visitor, opened links, logged messages and header geometry are read back. A
 * test usually fills m_context with visitors and rooms, calls build() to show the view, and then
 * changes the data or the settings to see the view follow. init() and cleanup() give every run a
 * new context and drop the view before it. The order of steps matters where a test is about
 * timing, such as asking for a visitor before its row exists.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"
#include "visitor_list_view/impl/VisitorTableView.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// Takes the links handed to the desktop for the given schemes, in place of
// the desktop's handlers, while it lives.
class UrlCapture : public QObject
{
    Q_OBJECT

public:
    // The default list also names schemes the table is expected to refuse: if such a link were
    // opened after all, it would show up in opened instead of reaching the desktop. Qt calls the
    // handler by its name, so open has to stay a slot taking a QUrl.
    explicit UrlCapture(const QStringList& schemes = {"http", "https", "mailto", "file", "javascript", "ftp"})
        : m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    // Gives up the same schemes that the constructor took, so later links go to the desktop's own
    // handlers again.
    ~UrlCapture() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QStringList m_schemes;
};

// The visitor table: its header layout kept per profile, its columns shown by
// the settings, clicks on links and on "My room", the current row.
class TestVisitorTableView : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // Built on a raw pointer to m_context, so it has to go first; being declared after the
    // context, it also does when the test object is destroyed.
    std::unique_ptr<VisitorTableView> m_view;

    // Data added before this call is in the pool when the view is made. The clicks need real cell
    // positions, hence the wait for the window. The default widths add up to 1160 before scaling,
    // so at a scale of 1 all columns fit into 1400 pixels without scrolling.
    void build()
    {
        m_view = std::make_unique<VisitorTableView>(m_context.get(), nullptr);
        m_view->resize(1400, 300);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        settle();
    }

    // Reads what the view has written for the default profile; an empty array means that nothing
    // is stored.
    static QByteArray storedLayout()
    {
        return UiPrefs(defaultProfile()->profileName(), "VisitorList").loadByteArray("Layout", QByteArray());
    }

    // Takes a row of the table model, not of the screen: the proxy sorts and filters, so the row
    // is mapped first. The point is in viewport coordinates, and the row must pass the filter, or
    // there is no cell to aim at.
    QPoint cellCentre(int sourceRow, int column) const
    {
        const QModelIndex index = m_view->proxyModel()->mapFromSource(m_view->tableModel()->index(sourceRow, column));
        return m_view->visualRect(index).center();
    }

private slots:
    // QtTest runs this before each test function and again before each data row, so settings
    // changed by one run don't reach the next.
    void init()
    {
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_context.reset(createViewContext());
    }

    // The view goes first because it was given a pointer to the context.
    void cleanup()
    {
        m_view.reset();
        m_context.reset();
    }

    // QtTest runs the slots in the order of their declaration, and init() has no step of its own
    // that clears a stored layout. Keep this test ahead of those that call build(), since it needs
    // a start with nothing stored.
    void firstStartStoresTheDefaultLayout()
    {
        build();
        // Widths before DPI scaling, where the position in the list is the column number, 0 to 13.
        const QList<int> widths = {120, 90, 100, 100, 90, 40, 30, 60, 100, 90, 90, 90, 90, 70};
        const DpiInfo dpi(m_view.get());
        for (int column = 0; column < widths.size(); ++column)
            QCOMPARE(m_view->columnWidth(column), dpi.scaledX(widths.at(column)));
        QCOMPARE(m_view->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(m_view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Equal to the finished header state, so the default has to be stored after the widths and
        // the sort indicator are set, not before.
        QCOMPARE(storedLayout(), m_view->horizontalHeader()->saveState());
        QVERIFY(m_view->verticalHeader()->isHidden());
        QCOMPARE(m_view->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    void layoutChangesAreStoredOnlyOnceTheWatcherIsMade()
    {
        build();
        const QByteArray first = storedLayout();
        m_view->setColumnWidth(3, 222);
        settle();
        // Without the watcher a changed width stays in the view only.
        QCOMPARE(storedLayout(), first);
        // The 5 s timer's call, made at once.
        m_view->createHeaderViewChangeWatcher();
        m_view->setColumnWidth(4, 111);
        // The watcher may report with a delay, so this polls instead of comparing once. The whole
        // header state is stored, which is why the earlier change to column 3 is saved along with
        // column 4.
        QTRY_COMPARE(storedLayout(), m_view->horizontalHeader()->saveState());

        // The old view has to be gone before the new one is built, so that the widths below can
        // only come from the stored layout.
        m_view.reset();
        build();
        QCOMPARE(m_view->columnWidth(3), 222);
        QCOMPARE(m_view->columnWidth(4), 111);
    }

    void hidingAColumnGoesThroughTheProfile()
    {
        build();
        m_view->hideTableColumn(VisitorTableColumn::OsColumn);
        settle();
        QVERIFY(m_view->isColumnHidden(VisitorTableColumn::OsColumn));
        // The column is hidden by way of the setting, and the view follows the setting: setting it
        // back below shows the column again without a call to the view.
        QVERIFY(!VisitorTableConfig::getFrom(defaultProfile()).showOsColumn());
        QVERIFY(VisitorTableConfig::getFrom(defaultProfile()).showBrowserColumn());
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowOsColumn(true); });
        QVERIFY(!m_view->isColumnHidden(VisitorTableColumn::OsColumn));

        // The columns are 0 to 13, so 14 and -1 are the nearest numbers outside on either side;
        // each has to give one critical message.
        MessageCapture capture;
        m_view->hideTableColumn(14);
        m_view->hideTableColumn(-1);
        QCOMPARE(capture.count(QtCriticalMsg), 2);
        QVERIFY(capture.contains(QtCriticalMsg, "Must never enter here"));
    }

    void clickOnMyRoomMakesItCurrent()
    {
        addVisitor(m_context.get(), visitor(1));
        addVisitor(m_context.get(), visitor(2));
        addRoom(m_context.get(), 11);
        addRoom(m_context.get(), 12);
        // Visitor 1 is in room 11, which exists; visitor 2 is in room 99, which was not added.
        setRelations(m_context.get(), {{1, 11}, {2, 99}});
        build();
        // Starting from room 12 makes both results visible: the click on visitor 2 has to leave 12
        // alone, and the click on visitor 1 has to change it to 11.
        m_context->setCurrentRoomId(12);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cellCentre(1, VisitorTableColumn::ChatStatusColumn));
        QCOMPARE(m_context->currentRoomId(), 12);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cellCentre(0, VisitorTableColumn::ChatStatusColumn));
        QCOMPARE(m_context->currentRoomId(), 11);
        QTest::mouseMove(m_view->viewport(), cellCentre(0, VisitorTableColumn::ChatStatusColumn));
        QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(m_view->viewport(), cellCentre(0, VisitorTableColumn::HostColumn));
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
    }

    // A row is the address of the visitor's page and whether a click on it may reach the desktop.
    void linksOpenOnlyForWebAndMail_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://shop.example/cart" << true;
        QTest::newRow("mailto") << "mailto:ann@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
    }

    void linksOpenOnlyForWebAndMail()
    {
        QFETCH(QString, page);
        QFETCH(bool, opened);
        VisitorData data = visitor(1);
        data.pages = pagesAt({page});
        addVisitor(m_context.get(), data);
        build();
        UrlCapture capture;
        // Sets a search text for the click to clear. This is checked for refused links too, so the
        // clearing must not depend on a link being opened.
        m_view->tableModel()->setSearchText("shop");
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cellCentre(0, VisitorTableColumn::CurrentPageColumn));
        QCOMPARE(capture.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(capture.opened.first(), QUrl(page));
        // Every left click ends the search marking.
        QCOMPARE(m_view->tableModel()->searchText(), QString());
    }

    void cellTipsShowVisitorTextAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // Without the general-information tip, a cell's tip is its text: the
    // host name, the page address and the visitor's own fields as typed.
    void cellTipsShowVisitorTextAsTyped()
    {
        QFETCH(QString, text);
        // Has to be off before the view is asked for tips, or they would hold the general
        // information instead of the cell text.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config.setShowGeneralInfoTooltip(false); });
        VisitorData data = visitor(1);
        data.hostName = text;
        data.pages = pagesAt({QStringLiteral("https://shop.example/") + text});
        data.customFields = {{QStringLiteral("Name"), text}};
        addVisitor(m_context.get(), data);
        build();
        for (int column : {int(VisitorTableColumn::HostColumn), int(VisitorTableColumn::CurrentPageColumn),
                           int(VisitorTableColumn::CustomFieldsColumn)}) {
            const QModelIndex index = m_view->proxyModel()->mapFromSource(m_view->tableModel()->index(0, column));
            const QString shown = index.data().toString();
            // Checks the cell itself first: if it had already lost part of the text, a tip that
            // equals the cell would prove nothing.
            QVERIFY2(shown.contains(text), qPrintable(shown));
            const QString tip = plain_tips::itemTip(m_view.get(), index);
            QVERIFY2(plain_tips::showsAsTyped(tip, shown), plain_tips::describe(tip, shown).constData());
        }
        // Takes the tip away so that it is not still showing in the next data row.
        QToolTip::hideText();
    }

    void currentVisitor()
    {
        for (int id = 1; id <= 3; ++id)
            addVisitor(m_context.get(), visitor(id));
        build();
        m_view->setCurrentVisitor(2);
        QCOMPARE(m_view->currentVisitor()->visitorId(), 2);
        MessageCapture capture;
        // An unknown visitor is reported and changes nothing: visitor 2 stays current.
        m_view->setCurrentVisitor(42);
        QVERIFY(capture.contains(QtCriticalMsg, "Visitor not found by visitorId=42."));
        QCOMPARE(m_view->currentVisitor()->visitorId(), 2);

        // Another row leaving keeps the current one; its own leaving clears it.
        VisitorData leaving = visitor(3);
        // A visitor passed again with onSite false leaves the table.
        leaving.onSite = false;
        addVisitor(m_context.get(), leaving);
        QCOMPARE(m_view->currentVisitor()->visitorId(), 2);
        leaving.visitorId = 2;
        addVisitor(m_context.get(), leaving);
        // By itself a Qt view moves the current index to a neighbouring row when the current row
        // is removed. Here nobody may become current, or the operator would go on with a different
        // visitor unawares.
        QVERIFY(m_view->currentVisitor() == nullptr);
        QVERIFY(!m_view->currentIndex().isValid());
    }

    // As the info pane asks right after building the list: the visitor
    // becomes current, in view, once the rows come.
    void visitorAskedForBeforeTheRowsComesWithThem_data()
    {
        QTest::addColumn<bool>("poolLoading");
        QTest::newRow("first reload still queued") << false;
        QTest::newRow("reload put off while the pool loads") << true;
    }

    // Repeats part of build() by hand, because build() settles, and the queued reload would then
    // be over before the visitor is asked for.
    void visitorAskedForBeforeTheRowsComesWithThem()
    {
        QFETCH(bool, poolLoading);
        VisitorPool* pool = m_context->model()->visitorPool();
        for (int id = 1; id <= 200; ++id)
            addVisitor(m_context.get(), visitor(id));
        // Has to come before the view is made, so that its first reload already meets a loading
        // pool.
        if (poolLoading)
            pool->onStartVisitorPoolLoading(250);
        m_view = std::make_unique<VisitorTableView>(m_context.get(), nullptr);
        m_view->resize(1400, 300);
        m_view->show();
        MessageCapture capture;
        m_view->setCurrentVisitor(190);
        m_view->scrollToCurrentVisitor();
        settle();
        // While the pool loads, even a settled event queue brings no rows, so nobody is current
        // yet. The end of loading has to bring the rows and the visitor at once, as nothing
        // settles after it.
        if (poolLoading) {
            QVERIFY(m_view->currentVisitor() == nullptr);
            pool->onEndVisitorPoolLoading();
        }
        QVERIFY(m_view->currentVisitor() != nullptr);
        QCOMPARE(m_view->currentVisitor()->visitorId(), 190);
        // A view 300 pixels high can't show 200 rows, so a current row need not be a visible one;
        // this is the check on scrollToCurrentVisitor().
        QVERIFY(m_view->viewport()->rect().intersects(m_view->visualRect(m_view->currentIndex())));
        // The request made too early must be kept, not reported as an unknown visitor.
        QVERIFY(!capture.contains(QtCriticalMsg, "Visitor not found"));

        // Once the rows are there, an unknown visitor is reported at once.
        m_view->setCurrentVisitor(4242);
        QVERIFY(capture.contains(QtCriticalMsg, "Visitor not found by visitorId=4242."));
    }

    // Rows leaving and coming keep the row header in step with the rows,
    // whether it drops sections at its end or, with a hidden section, takes
    // Qt's way.
    void rowsComingAndLeavingKeepTheRowHeaderInStep_data()
    {
        QTest::addColumn<bool>("hiddenSection");
        QTest::newRow("uniform rows") << false;
        QTest::newRow("a hidden row") << true;
    }

    void rowsComingAndLeavingKeepTheRowHeaderInStep()
    {
        QFETCH(bool, hiddenSection);
        for (int id = 1; id <= 6; ++id)
            addVisitor(m_context.get(), visitor(id));
        build();
        m_view->sortByColumn(VisitorTableColumn::HitsColumn, Qt::AscendingOrder);
        QHeaderView* rows = m_view->verticalHeader();
        // Row 5 is the last of the six, and no hidden section may be left over once three rows
        // have gone.
        if (hiddenSection)
            rows->hideSection(5);
        m_view->setCurrentVisitor(5);
        // Made after the hiding and the selection, so it counts only what the rows below cause:
        // three leaving give 3 signals, and two coming bring it to 5.
        QSignalSpy counts(rows, &QHeaderView::sectionCountChanged);
        for (qint64 id : {2, 3, 6}) {
            VisitorData leaving = visitor(id);
            leaving.onSite = false;
            addVisitor(m_context.get(), leaving);
        }
        QCOMPARE(counts.size(), 3);
        QCOMPARE(rows->count(), 3);
        QCOMPARE(m_view->model()->rowCount(), 3);
        const int height = rows->defaultSectionSize();
        // Each section starts where the one before ends: with three rows the positions are 0,
        // height and 2 * height. A wrong section removed or a stale size would leave a gap.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(rows->sectionSize(row), height);
            QCOMPARE(rows->sectionPosition(row), row * height);
        }
        QCOMPARE(rows->length(), 3 * height);
        QCOMPARE(m_view->currentVisitor()->visitorId(), 5);
        // Visitors 1, 4 and 5 remain in this order, so visitor 5 has moved up to row 2.
        QCOMPARE(m_view->currentIndex().row(), 2);
        QCOMPARE(m_view->visualRect(m_view->currentIndex()).top(), m_view->rowViewportPosition(2));
        // One pixel below the top edge of the third row, so an error of a whole row shows.
        QCOMPARE(m_view->rowAt(2 * height + 1), 2);
        QCOMPARE(rows->hiddenSectionCount(), 0);

        addVisitor(m_context.get(), visitor(7));
        addVisitor(m_context.get(), visitor(8));
        QCOMPARE(counts.size(), 5);
        QCOMPARE(rows->count(), 5);
        QCOMPARE(rows->length(), 5 * height);
        QCOMPARE(m_view->currentVisitor()->visitorId(), 5);
        // The new visitors come in below visitor 5, which keeps row 2 and its place on the screen.
        QCOMPARE(m_view->visualRect(m_view->currentIndex()).top(), m_view->rowViewportPosition(2));
    }

    // Rows hidden and shown again by the in-chat filter (one layout change
    // each) keep the row header in step too.
    void layoutChangesKeepTheRowHeaderInStep_data()
    {
        QTest::addColumn<bool>("hiddenSection");
        QTest::newRow("uniform rows") << false;
        QTest::newRow("a hidden row") << true;
    }

    void layoutChangesKeepTheRowHeaderInStep()
    {
        QFETCH(bool, hiddenSection);
        for (int id = 1; id <= 6; ++id)
            addVisitor(m_context.get(), visitor(id));
        addRoom(m_context.get(), 11);
        // Only visitors 2 and 5 are in a room, so the filter leaves 2 of the 6 rows. Visitor 5,
        // made current below, passes it and has to stay current both ways.
        setRelations(m_context.get(), {{2, 11}, {5, 11}});
        build();
        QHeaderView* rows = m_view->verticalHeader();
        if (hiddenSection)
            rows->hideSection(0);
        m_view->setCurrentVisitor(5);
        const int height = rows->defaultSectionSize();
        for (const auto& [inChatOnly, count] : {std::pair(true, 2), std::pair(false, 6)}) {
            // The copy under the same name is needed because C++17 lambdas can't capture a
            // structured binding directly.
            changeSection<VisitorTableConfig>([inChatOnly = inChatOnly](VisitorTableConfig& config) {
                config.setShowOnlyVisitorsInChat(inChatOnly);
            });
            QCOMPARE(m_view->model()->rowCount(), count);
            QCOMPARE(rows->count(), count);
            QCOMPARE(m_view->currentVisitor()->visitorId(), 5);
            // A hidden section takes no height, so the positions are plain multiples of the row
            // height only without one.
            if (!hiddenSection) {
                QCOMPARE(rows->length(), count * height);
                QCOMPARE(rows->sectionPosition(count - 1), (count - 1) * height);
            }
        }
    }

    void dragMovesTheCurrentRow()
    {
        for (int id = 1; id <= 3; ++id)
            addVisitor(m_context.get(), visitor(id));
        build();
        // With this order the three visitors stand as 1, 2, 3, so the drag goes from the first row
        // to the last.
        m_view->sortByColumn(VisitorTableColumn::HostColumn, Qt::AscendingOrder);
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, cellCentre(0, VisitorTableColumn::HostColumn));
        // A move has no button as its cause but names the left one as held, which is what makes it
        // a drag and not a hover.
        QMouseEvent move(QEvent::MouseMove, cellCentre(2, VisitorTableColumn::HostColumn),
                         m_view->viewport()->mapToGlobal(cellCentre(2, VisitorTableColumn::HostColumn)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
        // Checked before the release: the current row follows while the button is still down.
        QCOMPARE(m_view->currentVisitor()->visitorId(), 3);
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, cellCentre(2, VisitorTableColumn::HostColumn));
    }

    // Ctrl+F only sends a signal, exactly one per key press; opening the dialog is left to whoever
    // is connected.
    void findKeyAsksForTheDialog()
    {
        build();
        QSignalSpy find(m_view.get(), &VisitorTableView::showPopupFindDialog);
        QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(find.size(), 1);
    }
};

OC_TEST_MAIN(TestVisitorTableView)
#include "tst_VisitorTableView.moc"
