/*
 * Tests one options page by itself: its tie to the widget it is made for, the unsaved flag, the
 * loading bracket, the link that restores defaults, and the page's name. Each test gets a fresh
 * configuration and an options widget that is not shown. Pages are constructed on that widget but
 * not added to it, so the tests call beginLoad, load and endLoad themselves. Tests that need real
 * geometry or mouse events take their page from shownPage.
 */
#include "OptionsFixtures.h"

#include "options_gui_kit/impl/RestoreDefaultsLabel.h"

#include "OcTest.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using options_fixture_impl::FixturePage;
using options_fixture_impl::SecondFixturePage;

class TestOptionsPage : public QObject
{
    Q_OBJECT

private:
    // Declared before the widget, as members are destroyed in reverse order and the widget uses a
    // profile of this configuration.
    std::unique_ptr<OptionsTestConfig> m_config;
    std::unique_ptr<OptionsWidget> m_widget;

    // A page of its own window, so that it gets resize and mouse events.
    std::unique_ptr<FixturePage> shownPage()
    {
        std::unique_ptr<FixturePage> page(new FixturePage(m_widget.get(), QStringLiteral("Fixture")));
        // Without a parent the page is a window of its own, and the unique_ptr is its only owner.
        page->setParent(nullptr);
        page->resize(300, 120);
        page->show();
        // QVERIFY returns without a value, so it cannot stand in this function; the caller gets
        // null and checks that instead.
        if (!QTest::qWaitForWindowExposed(page.get()))
            return nullptr;
        return page;
    }

    // A page loaded the way the options widget loads it.
    FixturePage* loadedPage()
    {
        // Owned by m_widget, which deletes it in cleanup.
        auto* page = new FixturePage(m_widget.get(), QStringLiteral("Fixture"));
        page->beginLoad();
        page->load(false);
        page->endLoad();
        return page;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<OptionsTestConfig>();
        m_widget = std::make_unique<OptionsWidget>(m_config->profile(), nullptr);
    }

    void cleanup()
    {
        m_widget.reset();
        m_config.reset();
    }

    void aPageBelongsToItsWidget()
    {
        auto* page = new FixturePage(m_widget.get(), QStringLiteral("Fixture"));
        QCOMPARE(page->parentWidget(), m_widget.get());
        QCOMPARE(page->profile(), m_config->profile());
        QCOMPARE(page->applyChangesMode(), int(ApplyChangesMode::Default));
        QVERIFY(!page->hasUnsavedChanges());
        QVERIFY(!page->isLoading());
        QVERIFY(page->restoreDefaultsLabel() != nullptr);

        QWidget other;
        // An explicit parent changes only where the page sits; the profile still comes from the
        // widget. The page is deleted with other at the end of the test, before cleanup destroys
        // m_widget.
        auto* placed = new PageWithoutMetaObject(m_widget.get(), &other);
        QCOMPARE(placed->parentWidget(), &other);
        QCOMPARE(placed->profile(), m_config->profile());
    }

    void theUnsavedFlagSignalsOnlyItsChanges_data()
    {
        QTest::addColumn<QList<bool>>("values");
        QTest::addColumn<int>("expectedSignals");
        QTest::newRow("the current value") << QList<bool>{false} << 0;
        QTest::newRow("true twice") << QList<bool>{true, true} << 1;
        QTest::newRow("true, false, true") << QList<bool>{true, false, true} << 3;
        // The flag starts false, so true and the first false are changes, and the second false is
        // none: two signals.
        QTest::newRow("true, false, false") << QList<bool>{true, false, false} << 2;
    }

    void theUnsavedFlagSignalsOnlyItsChanges()
    {
        QFETCH(QList<bool>, values);
        QFETCH(int, expectedSignals);
        FixturePage* page = loadedPage();
        // Made after the load, so the spy counts only what the loop below causes.
        QSignalSpy toggled(page, &OptionsPage::hasUnsavedChangesToggled);
        for (bool value : values)
            page->setHasUnsavedChanges(value);
        QCOMPARE(toggled.count(), expectedSignals);
        QCOMPARE(page->hasUnsavedChanges(), values.last());
    }

    void changesCountOnlyOutsideLoading()
    {
        auto* page = new FixturePage(m_widget.get(), QStringLiteral("Fixture"));
        QSignalSpy toggled(page, &OptionsPage::hasUnsavedChangesToggled);
        page->beginLoad();
        QVERIFY(page->isLoading());
        page->load(false);
        // An edit between beginLoad and endLoad counts as part of the loading: no adjustment, no
        // flag and no signal.
        page->checkBox->setChecked(true);
        QCOMPARE(page->adjustCount, 0);
        QVERIFY(!page->hasUnsavedChanges());
        page->endLoad();
        QVERIFY(!page->isLoading());
        QCOMPARE(toggled.count(), 0);

        page->spinBox->setValue(42);
        // The box was left checked above, so this is a real change. Two edits give two adjustments
        // but one signal, as the flag is already up at the second.
        page->checkBox->setChecked(false);
        QCOMPARE(page->adjustCount, 2);
        QVERIFY(page->hasUnsavedChanges());
        QCOMPARE(toggled.count(), 1);

        // Loading again clears the flag, with one signal.
        page->beginLoad();
        page->load(false);
        page->endLoad();
        QVERIFY(!page->hasUnsavedChanges());
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(page->adjustCount, 2);
    }

    void theDefaultLinkMarksThePageOnlyWhenAControlChanges_data()
    {
        QTest::addColumn<bool>("storedIsDefault");
        QTest::newRow("stored values differ") << false;
        QTest::newRow("stored values are the defaults") << true;
    }

    void theDefaultLinkMarksThePageOnlyWhenAControlChanges()
    {
        QFETCH(bool, storedIsDefault);
        std::unique_ptr<FixturePage> shown = shownPage();
        QVERIFY(shown);
        FixturePage* page = shown.get();
        // With the defaults already stored, the click loads values that the controls show anyway,
        // so no control changes and the flag stays down.
        if (storedIsDefault)
            page->stored = page->defaultValues;
        page->beginLoad();
        page->load(false);
        page->endLoad();

        RestoreDefaultsLabel* link = page->restoreDefaultsLabel();
        QCOMPARE(link->text(), QStringLiteral("Default"));
        QCOMPARE(link->toolTip(), QStringLiteral("Restore Defaults"));
        options_fixture_impl::clickWidget(link);
        // One load from the test and one from the click. The defaults are only shown, and nothing
        // is saved yet.
        QCOMPARE(page->loadCount, 2);
        QVERIFY(page->checkBox->isChecked());
        QCOMPARE(page->spinBox->value(), 10);
        QCOMPARE(page->hasUnsavedChanges(), !storedIsDefault);
        QCOMPARE(page->saveCount, 0);
    }

    void theNameIsTheClassNameWithItsNamespace()
    {
        auto* page = new FixturePage(m_widget.get(), QStringLiteral("Fixture"));
        auto* second = new SecondFixturePage(m_widget.get(), QStringLiteral("Second"));
        const QString& name = page->name();
        QCOMPARE(name, QStringLiteral("options_fixture_impl::FixturePage"));
        // Compares addresses, not text: both calls must return a reference to the same string.
        QCOMPARE(&page->name(), &name);
        QCOMPARE(second->name(), QStringLiteral("options_fixture_impl::SecondFixturePage"));
        // A class without Q_OBJECT reports the meta-object of its base, hence the base's name.
        PageWithoutMetaObject bare(m_widget.get());
        QCOMPARE(bare.name(), QStringLiteral("OptionsPage"));
    }

    void theDefaultLinkSitsTopRightInTheRoomItTakes()
    {
        std::unique_ptr<FixturePage> shown = shownPage();
        QVERIFY(shown);
        FixturePage* page = shown.get();
        RestoreDefaultsLabel* link = page->restoreDefaultsLabel();
        QVERIFY(link->minimumHeight() > 0);
        // The link's height is added to the plain top margin of 6: a link 20 high gives 26.
        QCOMPARE(page->contentsMargins(), QMargins(10, 6 + link->minimumHeight(), 6, 6));

        for (const QSize& size : {QSize(300, 200), QSize(520, 90)}) {
            page->resize(size);
            const QSize hint = link->minimumSizeHint();
            // The link must follow each resize. In a page 300 wide, a hint 50 wide and no right
            // margin put it at x = 300 - 50 - 4 = 246.
            QCOMPARE(link->geometry(),
                     QRect(size.width() - hint.width() - link->contentsMargins().right() - 4, 4, hint.width(),
                           hint.height()));
        }

        page->setRestoreDefaultsVisible(false);
        QVERIFY(page->restoreDefaultsLabel() == nullptr);
        QCOMPARE(page->contentsMargins(), QMargins(10, 6, 6, 6));
        // Repeated calls must change nothing: a second false may not take the height off again,
        // and a second true may not add another link or more margin.
        page->setRestoreDefaultsVisible(false);
        QCOMPARE(page->contentsMargins(), QMargins(10, 6, 6, 6));
        page->setRestoreDefaultsVisible(true);
        page->setRestoreDefaultsVisible(true);
        QCOMPARE(page->findChildren<RestoreDefaultsLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(page->contentsMargins().top(), 6 + page->restoreDefaultsLabel()->minimumHeight());
    }
};

OC_TEST_MAIN(TestOptionsPage)
#include "tst_OptionsPage.moc"
