/*
 * Tests the page view together with the tab bar that chooses its page. A tab click needs
 * permission before tab and page change, the current page's name is kept in QSettings from one
 * widget to the next, and the button row and size hint follow the view's state. Apart from one
 * test that makes a bare view, the tests build a three-page widget with makeWidget and reach its
 * inner parts through impl(). The first load comes in a later turn of the event loop, so the tests
 * about remembering wait for loadCount before they go on.
 */
#include "OptionsFixtures.h"

#include "options_gui_kit/impl/OptionsPageStackedWidget.h"
#include "options_gui_kit/impl/OptionsPageTab.h"
#include "options_gui_kit/impl/OptionsPageTabBar.h"
#include "options_gui_kit/impl/OptionsPageTabBarScrollArea.h"
#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/OptionsWidgetImpl.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "MessageCapture.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QBoxLayout>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>

#include <memory>

using options_fixture_impl::FixturePage;
using options_widget_impl::OptionsPageTab;
using options_widget_impl::OptionsPageTabBar;
using options_widget_impl::OptionsPageView;

// QObject must stay the first base, as moc requires. The fixture brings m_config, m_widget and the
// pages m_first to m_third.
class TestOptionsPageView : public QObject, private ThreePageFixture
{
    Q_OBJECT

private:
    OptionsPageTabBar* tabBar() const { return m_widget->impl()->tabBarScrollArea()->tabBar(); }
    OptionsPageView* view() const { return m_widget->impl()->pageView(); }

    // A widget of three pages; the host names a page when one is given.
    void makeWidget(const QString& namedPage = QString())
    {
        makeThreePages();
        // An empty name stands for a host that names no page, which leaves the choice to the
        // remembered one.
        if (!namedPage.isEmpty())
            m_widget->setCurrentPage(namedPage);
    }

    static void remember(const QString& name)
    {
        QSettings settings;
        // The key must be the one the widget reads, or the row "remembered" would find no page.
        settings.setValue(QStringLiteral("OptionsPageListWidget/CurrentOptionsPage"), name);
    }

    // Gives an invalid QVariant when nothing is stored, which is what the row "no page current"
    // expects.
    static QVariant remembered()
    {
        QSettings settings;
        return settings.value(QStringLiteral("OptionsPageListWidget/CurrentOptionsPage"));
    }

private slots:
    void init() { m_config = std::make_unique<OptionsTestConfig>(); }

    void cleanup()
    {
        // Null when the test has already closed the widget, and deleting null does nothing. The
        // widget goes before the configuration it uses.
        delete m_widget;
        m_config.reset();
    }

    void aTabClickNeedsPermission()
    {
        makeWidget(QStringLiteral("options_fixture_impl::FixturePage"));
        m_widget->resize(700, 400);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        bool allowed = false;
        // The answer is written through a pointer, so it must be there when the signal returns; a
        // queued slot would write it too late.
        connect(
            tabBar(), &OptionsPageTabBar::changeCurrentTabPermissionRequested, this,
            [&allowed](bool* allowChange) { *allowChange = allowed; }, Qt::DirectConnection);
        // The widget answers first; the test's answer comes last and wins.
        QSignalSpy changed(tabBar(), &OptionsPageTabBar::currentTabChanged);
        OptionsPageTab* secondTab = tabBar()->findTab(m_second->name());

        options_fixture_impl::clickWidget(secondTab);
        // Refused, the click moves neither the tab bar nor the view, and no signal is sent.
        QCOMPARE(tabBar()->currentOptionsPage(), m_first);
        QCOMPARE(view()->currentOptionsPage(), m_first);
        QCOMPARE(changed.count(), 0);

        allowed = true;
        options_fixture_impl::clickWidget(secondTab);
        QCOMPARE(tabBar()->currentOptionsPage(), m_second);
        QCOMPARE(view()->currentOptionsPage(), m_second);
        QVERIFY(secondTab->isHighlighted());
        options_fixture_impl::clickWidget(secondTab);
        // The page changed once, but the click on the tab already current signals too, which makes
        // two.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toString(), m_second->name());
    }

    void theRememberedPageComesBackUnlessAPageIsNamed_data()
    {
        QTest::addColumn<QString>("rememberedName");
        QTest::addColumn<QString>("namedPage");
        QTest::addColumn<QString>("currentTitle");
        QTest::newRow("remembered") << "options_fixture_impl::ThirdFixturePage" << QString() << "Third";
        QTest::newRow("named wins") << "options_fixture_impl::ThirdFixturePage"
                                    << "options_fixture_impl::SecondFixturePage"
                                    << "Second";
        // A remembered name that no page has leaves no tab current, so the expected title is
        // empty.
        QTest::newRow("remembered page gone") << "options_fixture_impl::GonePage" << QString() << QString();
    }

    void theRememberedPageComesBackUnlessAPageIsNamed()
    {
        QFETCH(QString, rememberedName);
        QFETCH(QString, namedPage);
        QFETCH(QString, currentTitle);
        remember(rememberedName);
        makeWidget(namedPage);
        // The host's page is named before this load, so a remembered page must not replace it.
        QTRY_COMPARE(m_first->loadCount, 1);
        const OptionsPage* current = tabBar()->currentOptionsPage();
        QCOMPARE(current != nullptr ? current->title() : QString(), currentTitle);
    }

    void closingRemembersTheCurrentPage_data()
    {
        QTest::addColumn<QString>("namedPage");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a page current") << "options_fixture_impl::SecondFixturePage"
                                        << QVariant(QStringLiteral("options_fixture_impl::SecondFixturePage"));
        QTest::newRow("no page current") << QString() << QVariant();
    }

    void closingRemembersTheCurrentPage()
    {
        QFETCH(QString, namedPage);
        QFETCH(QVariant, stored);
        // Removes the whole group, so that no page remembered before can become current in the row
        // that expects none.
        QSettings().remove(QStringLiteral("OptionsPageListWidget"));
        makeWidget(namedPage);
        QTRY_COMPARE(m_first->loadCount, 1);
        QVERIFY(m_widget->close());
        QTRY_VERIFY(m_widget.isNull());
        QCOMPARE(remembered(), stored);
        // When a name is stored the settings file must exist on disk; the row that stores nothing
        // does not ask for one.
        QVERIFY(QFile::exists(QSettings().fileName()) || stored.isNull());
    }

    void hiddenButtonsCollapseTheirGaps()
    {
        OptionsPageView pageView(nullptr);
        pageView.resize(500, 300);
        pageView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pageView));
        // The button row is the second item of the view's layout; an item added before it would
        // break this lookup.
        auto* row = qobject_cast<QBoxLayout*>(pageView.layout()->itemAt(1)->layout());
        QVERIFY(row != nullptr);
        const auto gapWidths = [row] {
            QList<int> widths;
            for (int i = 0; i < row->count(); ++i) {
                // Spacers with a stretch are filler between the buttons, so only the gaps without
                // one are collected.
                if (row->itemAt(i)->spacerItem() != nullptr && row->stretch(i) == 0)
                    widths.append(row->itemAt(i)->sizeHint().width());
            }
            return widths;
        };
        QCOMPARE(gapWidths(), QList<int>({12, 12, 12, 12}));
        pageView.setButtonsVisible(false);
        // Three gaps collapse with their buttons, and the last keeps its 12.
        QCOMPARE(gapWidths(), QList<int>({0, 0, 0, 12}));
        QCOMPARE(row->contentsMargins(), QMargins(0, 8, 0, 8));
        // 16 is the sum of the top and bottom margins of 8. With a button hint of 30 the row must
        // stay below 46, so hidden buttons may not keep their height.
        QVERIFY(row->sizeHint().height() < 16 + pageView.okButton()->sizeHint().height());
        pageView.setButtonsVisible(true);
        QCOMPARE(gapWidths(), QList<int>({12, 12, 12, 12}));

        pageView.setRevertAndApplyEnabled(false);
        QVERIFY(!pageView.revertButton()->isEnabled());
        QVERIFY(!pageView.applyButton()->isEnabled());
        QVERIFY(pageView.okButton()->isEnabled());
        QCOMPARE(pageView.revertButton()->toolTip(), QStringLiteral("Revert"));
        QCOMPARE(pageView.okButton()->text(), QStringLiteral("Ok"));
    }

    void theViewIsAsLargeAsItsLargestPage()
    {
        makeWidget(QStringLiteral("options_fixture_impl::FixturePage"));
        // One page is made wide and another high, so the largest size belongs to no single page:
        // expandedTo takes width and height separately, here at least 640 and 480.
        m_second->layout()->addItem(new QSpacerItem(640, 10));
        m_third->layout()->addItem(new QSpacerItem(10, 480));
        QSize largest;
        for (const OptionsPage* page : {m_first, m_second, m_third})
            largest = largest.expandedTo(page->sizeHint());
        QVERIFY(largest.width() >= 640 && largest.height() >= 480);
        QCOMPARE(view()->sizeHint(), largest);
        m_widget->setCurrentPage(m_third->name());
        // The hint stays the same after a switch, although the current page is now another one.
        QCOMPARE(view()->sizeHint(), largest);
    }

    void anIndexOutsideTheStackGivesNoPage()
    {
        makeWidget();
        MessageCapture capture;
        // Three pages have the indexes 0 to 2, so 3 is the first one outside. It must give null
        // and a critical message, not stop the program.
        QVERIFY(view()->stackedWidget()->findOptionsPageByIndex(3) == nullptr);
        QVERIFY(capture.contains(QtCriticalMsg, QStringLiteral("Invalid options page index: 3")));
        QCOMPARE(view()->stackedWidget()->findOptionsPageByIndex(1), m_second);
        QCOMPARE(view()->optionsPages(), QList<OptionsPage*>({m_first, m_second, m_third}));
    }
};

OC_TEST_MAIN(TestOptionsPageView)
#include "tst_OptionsPageView.moc"
