/*
 * Checks the list variant in two ways: generateNavigationsHtml is called directly with a chosen
 * clock value and its markup compared, and a live list view is driven through model changes. The
 * rendering test then saves pictures of the list and the table in each palette. Every test
 * function and data row gets a new view context, while the palette member is shared and rebuilt in
 * init().
 */
#include "visitor_navigations_view/VisitorNavigationsView.h"
#include "visitor_navigations_view/impl/VisitorNavigationListViewImpl.h"
#include "visitor_navigations_view/impl/VisitorNavigationTableViewImpl.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "VisitorViewsFixture.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <memory>

using namespace visitor_navigations_view_impl;
using namespace visitor_views_fixture;

// The compact navigation list: its document for the cases that matter, how
// it follows its visitor, and pictures of both variants.
class TestVisitorNavigationListView : public QObject
{
    Q_OBJECT

private:
    // Declared before the context, so that it is destroyed after it.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    MPalette m_palette{nullptr};

    Model* model() const { return m_context->model(); }

    // The helpers have to match the generated markup to the character, down to the unquoted colour
    // with its alpha part, because the tests compare strings and not rendered text.
    QString secondary(const QString& text) const
    {
        return "<font color=" + m_palette.text2().name(QColor::HexArgb) + ">" + text + "</font>";
    }

    // The location is inserted unescaped, so this suits only addresses without &, < or quotes; the
    // row for escaping spells out its own markup.
    QString link(const QString& location) const
    {
        return "<a style=\"color:" + m_palette.link().name(QColor::HexRgb) + "\" href=\"" + location + "\">" + location
            + "</a>";
    }

    // The moment is built in local time, so the expected hours hold in whatever time zone the test
    // runs.
    static qint64 localMillis(int hours, int minutes)
    {
        return QDateTime(QDate(2025, 3, 21), QTime(hours, minutes)).toMSecsSinceEpoch();
    }

private slots:
    void initTestCase()
    {
        // Test mode points Qt's standard paths to separate test locations, away from the user's
        // own files.
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    // Qt Test calls this before each test function and each data row, so no visitors carry over
    // from one to the next.
    void init()
    {
        m_context.reset(createViewContext());
        m_palette.buildLight(QColor(0x80, 0x80, 0x80));
    }

    void cleanup() { m_context.reset(); }

    void withoutVisitorTheSummaryIsEmpty()
    {
        // With no visitor the clock value has no effect: the entry time, page count and time on
        // site are all zero although noon is passed in.
        QCOMPARE(VisitorNavigationListViewImpl::generateNavigationsHtml(nullptr, &m_palette, localMillis(12, 0)),
                 "<div><div>" + secondary("Entered at ") + "<b>00:00</b></div><div>" + secondary("Visited ")
                     + "<b>0</b>" + secondary(" ") + "pages in <b>0 h 00 min</b></div><div>"
                     + secondary("Current page: ") + link("") + "</div><div>" + secondary("Visited pages:")
                     + "</div></div>");
    }

    void pages_data()
    {
        QTest::addColumn<QList<WebPage>>("pages");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("expected");
        const qint64 start = localMillis(9, 5);
        // Indexes 0, 1 and 3 must appear as 4, 2, 1: the gap stays, because the number comes from
        // the page and not from its place in the list.
        QTest::newRow("newest first, numbered by the server")
            << QList<WebPage>{WebPage(0, "https://a.example/", start, start), WebPage(1, "https://b.example/", start, start),
                              WebPage(3, "https://d.example/", start, start)}
            << start
            << "<div><b>4</b>&nbsp;&nbsp;" + link("https://d.example/") + "</div><div><b>2</b>&nbsp;&nbsp;"
                + link("https://b.example/") + "</div><div><b>1</b>&nbsp;&nbsp;" + link("https://a.example/")
                + "</div>";
        // Last means last in the given list, not the highest number: page 2 follows page 5 here
        // and is the current one.
        QTest::newRow("current page is the last one")
            << QList<WebPage>{WebPage(5, "https://x.example/", start, start), WebPage(2, "https://y.example/", start, start)}
            << start << secondary("Current page: ") + link("https://y.example/");
        QTest::newRow("entry time of the first page")
            << QList<WebPage>{WebPage(0, "https://x.example/", start, start)} << start
            << "<b>" + QLocale().toString(QTime(9, 5), QLocale::ShortFormat) + "</b>";
        // Whole days are dropped from the time on site: 25 h 10 min leaves 1 h 10 min.
        QTest::newRow("a day and more on site")
            << QList<WebPage>{WebPage(0, "https://x.example/", start, start)} << start + (25 * 60 + 10) * 60000
            << "<b>1 h 10 min</b>";
        // A negative time wraps round the day, so one minute below zero reads 23 h 59 min.
        QTest::newRow("entered a minute ahead of the clock")
            << QList<WebPage>{WebPage(0, "https://x.example/", start + 60000, start)} << start << "<b>23 h 59 min</b>";
        // The displayed number is one more than the index, which for the largest int no longer
        // fits in 32 bits.
        QTest::newRow("int32 max page number")
            << QList<WebPage>{WebPage(std::numeric_limits<int>::max(), "https://x.example/", start, start)} << start
            << "<div><b>2147483648</b>&nbsp;&nbsp;";
        // The true difference exceeds 64 bits. The expected text is what the largest 64-bit number
        // of milliseconds leaves once whole days are dropped, 7 h 12 min and some seconds.
        QTest::newRow("entered at the lowest moment")
            << QList<WebPage>{WebPage(0, "https://x.example/", std::numeric_limits<qint64>::min(), start)} << start
            << "<b>7 h 12 min</b>";
        // Both the href and the visible text have to be escaped, or the quote would end the
        // attribute and the < would open a tag.
        QTest::newRow("location escaped")
            << QList<WebPage>{WebPage(0, "https://x.example/?a=1&b=<\"", start, start)} << start
            << "href=\"https://x.example/?a=1&amp;b=&lt;&quot;\">https://x.example/?a=1&amp;b=&lt;&quot;</a>";
    }

    void pages()
    {
        QFETCH(QList<WebPage>, pages);
        QFETCH(qint64, now);
        QFETCH(QString, expected);
        VisitorData data;
        data.pages = pages;
        const Visitor visitor(snapshotOf(data));
        const QString html = VisitorNavigationListViewImpl::generateNavigationsHtml(&visitor, &m_palette, now);
        QVERIFY2(html.contains(expected), qPrintable(html));
    }

    // An address of a megabyte: the list lays out its start and an ellipsis,
    // and the link still opens the whole address.
    void aLongAddressIsCutInTheList()
    {
        const QString location = "https://shop.example/" + QString(1 << 20, QLatin1Char('p'));
        VisitorData data;
        data.pages = {WebPage(0, location, 0, 0)};
        const Visitor visitor(snapshotOf(data));
        QTextDocument shown;
        shown.setHtml(VisitorNavigationListViewImpl::generateNavigationsHtml(&visitor, &m_palette, 0));
        // The limit covers the whole document, summary included, against an address of more than a
        // million characters.
        QVERIFY2(shown.characterCount() < 10000, qPrintable(QString::number(shown.characterCount())));
        QVERIFY(shown.toPlainText().contains(QString(1000, QLatin1Char('p')) + QChar(0x2026)));
        // The cursor found has the match selected, and charFormat() gives the format of the
        // character before its end, which lies inside the link.
        QTextCursor link = shown.find(QStringLiteral("https://shop.example/"));
        QCOMPARE(link.charFormat().anchorHref(), location);
    }

    void theListFollowsItsVisitor()
    {
        QWidget host;
        MPalette::attach(&m_palette, &host);
        auto* list = static_cast<VisitorNavigationListViewImpl*>(VisitorNavigationsView::createListView(model(), &host));
        VisitorData data;
        data.visitorId = 7;
        addVisitor(model(), data);
        list->setVisitor(7);
        QVERIFY(list->textBrowser()->toPlainText().contains("https://shop.example/"));

        VisitorData other;
        other.visitorId = 8;
        other.pages = {WebPage(0, "https://other.example/", 0, 0)};
        // Visitor 8 is handed over twice, first as a new visitor and then as one already given,
        // and neither may disturb a list that shows visitor 7.
        addVisitor(model(), other);
        addVisitor(model(), other);
        QVERIFY(!list->textBrowser()->toPlainText().contains("other.example"));

        data.pages.append(WebPage(1, "https://shop.example/cart", 3000, 4000));
        addVisitor(model(), data);
        QVERIFY(list->textBrowser()->toPlainText().contains("https://shop.example/cart"));

        // Only the palette changes between the two snapshots, so a difference shows that the list
        // rebuilt its document with the new colours.
        const QString light = list->textBrowser()->toHtml();
        m_palette.buildDark(QColor(0x80, 0x80, 0x80));
        QVERIFY(list->textBrowser()->toHtml() != light);

        // The event is emitted by hand, with visitor 7 in its third list, and the test does not
        // take the visitor out of the pool. The list has to let go of it on the event alone.
        emit model()->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, {Visitor(snapshotOf(data))}));
        QCOMPARE(list->visitorId(), qint64(0));
        QVERIFY(!list->textBrowser()->toPlainText().contains("shop.example"));
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        VisitorData data;
        data.visitorId = 7;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        data.pages.clear();
        const QStringList locations{"https://shop.example/", "https://shop.example/shoes", "https://shop.example/shoes?size=42",
                                    "https://shop.example/cart", "https://shop.example/checkout"};
        // Page i is entered 20 - 4i minutes ago and left 7i seconds short of four minutes later,
        // so the durations differ: 4:00 for the first page, 3:53 for the second and 3:32 for the
        // last.
        for (int i = 0; i < locations.size(); ++i)
            data.pages.append(WebPage(i, locations.at(i), now - (20 - 4 * i) * 60000, now - (16 - 4 * i) * 60000 - 7000 * i));
        addVisitor(model(), data);

        for (const bool table : {false, true}) {
            QWidget host;
            rendering::fillWithPalette(&palette, &host);
            VisitorNavigationsView* view = table ? VisitorNavigationsView::createTableView(defaultProfile(), model(), &host)
                                                 : VisitorNavigationsView::createListView(model(), &host);
            host.resize(table ? 640 : 320, 260);
            // The host has no layout, so the view has to be given its size explicitly.
            view->resize(host.size());
            view->setVisitor(7);
            host.show();
            // Grabbing waits until the window is exposed. The pictures are not compared with
            // anything; the test fails only if the window does not appear or a file cannot be
            // saved.
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            QVERIFY(host.grab().toImage().save(Screenshots::pngPath(QStringLiteral("visitor_navigations_%1_%2")
                                                                        .arg(table ? "table" : "list",
                                                                             dark ? "dark" : "light"))));
        }
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included at the end
// of this same file.
OC_TEST_MAIN(TestVisitorNavigationListView)
#include "tst_VisitorNavigationListView.moc"
