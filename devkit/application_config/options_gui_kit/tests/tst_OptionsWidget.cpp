/*
 * Tests the options widget as a whole, from the first load to the different ways it closes. Most
 * tests call makeWidget, change controls on the fixture pages, act through a button, a key, the
 * carousel or close(), and then compare m_saveLog with the pages that should have been saved. The
 * width chooses the layout: at 700 tabs and page stand side by side and changes wait for OK or
 * Apply, while at 400 a carousel shows one at a time and pages in default mode save at once. Saves
 * happen within the call, but the widget's end comes later, so tests wait for m_widget to become
 * null. Misuses that abort are run in a child process.
 */
#include "OptionsFixtures.h"

#include "options_gui_kit/impl/AppRestartRequiredBox.h"
#include "options_gui_kit/impl/OptionsPageTab.h"
#include "options_gui_kit/impl/OptionsPageTabBar.h"
#include "options_gui_kit/impl/OptionsPageTabBarScrollArea.h"
#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/OptionsWidgetImpl.h"
#include "options_gui_kit/impl/SaveFailedBox.h"

#include "OcTest.h"
#include "Screenshots.h"
#include "WriteFailure.h"

#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <memory>

using options_fixture_impl::FixturePage;
using options_widget_impl::OptionsWidgetImpl;

class TestOptionsWidget : public QObject, private ThreePageFixture
{
    Q_OBJECT

private:
    // Receives the title of each page as it is saved, in order. The pages write to it through the
    // pointer given to makeThreePages, and init empties it.
    QStringList m_saveLog;

    OptionsWidgetImpl* impl() const { return m_widget->impl(); }
    options_widget_impl::OptionsPageView* view() const { return impl()->pageView(); }

    // A widget of three fixture pages, shown at the given width and loaded.
    bool makeWidget(int width = 700)
    {
        makeThreePages(&m_saveLog);
        // Named before the first load, so a page remembered in the settings does not decide which
        // one is current.
        m_widget->setCurrentPage(m_first->name());
        m_widget->resize(width, 400);
        m_widget->show();
        // False when the window or the first load does not come in time. Callers wrap the call in
        // QVERIFY, because the pages hold no loaded values before that.
        return QTest::qWaitForWindowExposed(m_widget) && QTest::qWaitFor([this] { return m_first->loadCount == 1; });
    }

    // For "First" with changes this gives "* First - ", the profile name, " - " and the
    // application's display name.
    QString expectedTitle(const QString& middle, bool modified = false) const
    {
        return (modified ? QStringLiteral("* ") : QString()) + middle + QStringLiteral(" - ")
            + m_config->profile()->profileName() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
    }

    // Null means either that no box is open or that the widget is gone, so a test that cares about
    // the difference checks m_widget as well.
    UnsavedChangesBox* openBox() const
    {
        return m_widget.isNull() ? nullptr : m_widget->findChild<UnsavedChangesBox*>();
    }

    // Chooses "Save" or "Don't Save" in the open box.
    static void answer(UnsavedChangesBox* box, const QString& text)
    {
        for (MAction* action : box->findChildren<MAction*>()) {
            if (action->text() == text) {
                // Returns straight after the trigger without touching the box again, as an answer
                // can lead to the end of the widget that owns it.
                action->trigger();
                return;
            }
        }
        // Ends only this helper: the failure is recorded, but the calling test runs on to its next
        // check.
        QFAIL("no such answer");
    }

    // The page must have been added to the widget, as the tab found is used without a null check.
    static QString tabText(const OptionsPage* page, OptionsWidget* widget)
    {
        const auto* tab = widget->impl()->tabBarScrollArea()->tabBar()->findTab(page->name());
        return tab->titleLabel()->text();
    }

    // Runs this test program once more for one assertion case; true when it
    // stopped with the message given.
    static bool stopsWith(const QString& caseName, const QString& message)
    {
        // A failed assertion ends the whole process, so it has to happen in a child for the other
        // tests to go on.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Tells assertionCase which misuse to commit; without the variable it skips itself.
        environment.insert(QStringLiteral("OC_OPTIONS_ASSERTION_CASE"), caseName);
        environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("tst_OptionsWidget"), QStringLiteral("assertionCase")});
        // A child that does not end within a minute counts as not stopped, and QProcess kills it
        // when the object goes out of scope.
        if (!child.waitForFinished(60000))
            return false;
        const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
        // Both parts are needed: a child that gets through the misuse exits normally, and one that
        // crashes for another reason lacks the message.
        return child.exitStatus() == QProcess::CrashExit && output.contains(message);
    }

private slots:
    void init()
    {
        m_config = std::make_unique<OptionsTestConfig>();
        m_saveLog.clear();
    }

    void cleanup()
    {
        // Null when the test has seen the widget close, and then this does nothing. Otherwise the
        // widget must go before its configuration.
        delete m_widget;
        m_config.reset();
    }

    void theFirstLoadComesAtTheNextTurn()
    {
        m_widget = new OptionsWidget(m_config->profile(), nullptr);
        auto* page = new FixturePage(m_widget, QStringLiteral("First"));
        m_widget->addPage(page);
        // Adding a page does not load it. The host still has the rest of this turn to add pages
        // and name the current one.
        QCOMPARE(page->loadCount, 0);
        QTRY_COMPARE(page->loadCount, 1);
        QVERIFY(!page->hasUnsavedChanges());
        // No control was edited: this adjustment comes from the widget's own loading. The calls
        // beginLoad, load and endLoad alone cause none.
        QCOMPARE(page->adjustCount, 1);
        QCOMPARE(page->profile(), m_config->profile());
    }

    void thePagesInOrderAndTheCurrentOne()
    {
        QVERIFY(makeWidget());
        QCOMPARE(m_widget->pages(), (QList<OptionsPage*>{m_first, m_second, m_third}));
        QCOMPARE(m_widget->currentPage(), m_first);
        m_widget->setCurrentPage(m_third->name());
        QCOMPARE(m_widget->currentPage(), m_third);
        QCOMPARE(view()->currentOptionsPage(), m_third);
    }

    void applySavesOnlyTheChangedPagesInPageOrder()
    {
        QVERIFY(makeWidget());
        view()->applyButton()->click();
        QVERIFY(m_saveLog.isEmpty());
        QVERIFY(!view()->applyButton()->isEnabled());
        QVERIFY(!view()->revertButton()->isEnabled());

        // Third is changed before First, but the log below must read First, Third: saving goes by
        // page order, not by order of change. Second is unchanged and left out.
        m_third->spinBox->setValue(33);
        m_first->checkBox->setChecked(true);
        QVERIFY(view()->applyButton()->isEnabled());
        QVERIFY(view()->revertButton()->isEnabled());
        QCOMPARE(tabText(m_third, m_widget), QStringLiteral("* Third"));
        QCOMPARE(tabText(m_second, m_widget), QStringLiteral("Second"));
        // The tab list widens at once for the marks.
        for (const auto* tab : impl()->tabBarScrollArea()->tabBar()->tabs())
            QVERIFY(impl()->tabBarScrollArea()->width() >= tab->sizeHint().width());
        // The page beside it follows.
        QTRY_COMPARE(view()->x(), impl()->tabBarScrollArea()->width());
        view()->applyButton()->click();
        QCOMPARE(m_saveLog, QStringList({"First", "Third"}));
        QCOMPARE(m_third->stored.number, 33);
        QCOMPARE(tabText(m_first, m_widget), QStringLiteral("First"));
        QCOMPARE(tabText(m_third, m_widget), QStringLiteral("Third"));
        QVERIFY(!view()->applyButton()->isEnabled());
        // Apply leaves the widget open, unlike OK.
        QVERIFY(!m_widget.isNull());
    }

    void okSavesWhatChangedAndCloses_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("changed") << true;
        QTest::newRow("unchanged") << false;
    }

    void okSavesWhatChangedAndCloses()
    {
        QFETCH(bool, changed);
        QVERIFY(makeWidget());
        if (changed)
            m_second->spinBox->setValue(77);
        view()->okButton()->click();
        // The save is done when click() returns, so the log is compared at once; only the closing
        // has to be waited for.
        QCOMPARE(m_saveLog, changed ? QStringList({"Second"}) : QStringList());
        QTRY_VERIFY(m_widget.isNull());
    }

    void okWaitsForTheRestartNotice()
    {
        QVERIFY(makeWidget());
        m_first->checkBox->setChecked(true);
        // Set before OK, so that the widget finds a restart pending after saving and shows the
        // notice before it closes.
        m_config->config()->setAppRestartRequired(true);
        view()->okButton()->click();
        QCOMPARE(m_saveLog, QStringList({"First"}));
        QPointer<options_widget_impl::AppRestartRequiredBox> notice = impl()->appRestartRequiredBox();
        QVERIFY(notice != nullptr);
        QVERIFY(!m_widget.isNull());
        for (MAction* action : notice->findChildren<MAction*>()) {
            if (action->text() == QStringLiteral("Got it"))
                action->trigger();
        }
        QTRY_VERIFY(notice.isNull());
        QTRY_VERIFY(m_widget.isNull());
        // Reading the notice clears the request.
        QVERIFY(!m_config->config()->isAppRestartRequired());
    }

    // Two pages' writes fail: the operator hears of it once, the changes
    // stay in effect, and OK closes only once the notice is read.
    void aSaveTheStoreRefusesIsToldOnce()
    {
        QVERIFY(makeWidget());
        m_first->writesProfile = true;
        m_second->writesProfile = true;
        m_first->spinBox->setValue(41);
        m_second->spinBox->setValue(42);
        {
            const WriteFailure failure(WriteFailure::ReadOnlyFolder, QFileInfo(QSettings().fileName()).absolutePath());
            // Where the read-only folder does not stop writes, the saves would succeed and no
            // notice would come, so the test ends here.
            QVERIFY(failure.isEffective());
            view()->okButton()->click();
        }
        QCOMPARE(m_saveLog, QStringList({"First", "Second"}));
        QCOMPARE(m_widget->findChildren<options_widget_impl::SaveFailedBox*>().size(), 1);
        QPointer<options_widget_impl::SaveFailedBox> notice = impl()->saveFailedBox();
        QVERIFY(notice != nullptr);
        // Both pages write the same number, First 41 and then Second 42. The later one is in
        // effect in memory although the store refused it.
        QCOMPARE(FixtureProfileSection::getFrom(m_config->profile()).m_number, 42);
        QVERIFY(!m_widget.isNull());
        // The notice must be on screen before the window is grabbed for the screenshot.
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(m_widget->window()->grab().save(Screenshots::pngPath(QStringLiteral("options_save_failed_notice"))));
        for (MAction* action : notice->findChildren<MAction*>()) {
            if (action->text() == QStringLiteral("Got it"))
                action->trigger();
        }
        QTRY_VERIFY(m_widget.isNull());
    }

    void cancelDropsEveryChangeWithoutAsking()
    {
        QVERIFY(makeWidget());
        m_first->checkBox->setChecked(true);
        m_third->spinBox->setValue(1);
        view()->cancelButton()->click();
        // Cancel is itself the answer, so no box may open even with two changed pages.
        QVERIFY(openBox() == nullptr);
        QTRY_VERIFY(m_widget.isNull());
        QVERIFY(m_saveLog.isEmpty());
    }

    void revertShowsTheStoredValuesAgain()
    {
        QVERIFY(makeWidget());
        m_first->spinBox->setValue(50);
        view()->revertButton()->click();
        // 5 is the number the fixture page has stored; revert loads it again and saves nothing.
        QCOMPARE(m_first->spinBox->value(), 5);
        QVERIFY(!m_first->hasUnsavedChanges());
        QVERIFY(!view()->applyButton()->isEnabled());
        QCOMPARE(m_widget->windowTitle(), expectedTitle("First"));
        QVERIFY(m_saveLog.isEmpty());
    }

    void theWindowTitleFollowsThePageAndTheChanges()
    {
        m_widget = new OptionsWidget(m_config->profile(), nullptr);
        m_first = new FixturePage(m_widget, QStringLiteral("First"));
        m_widget->addPage(m_first);
        QTRY_COMPARE(m_first->loadCount, 1);
        // With no tab current the view shows the first page.
        QCOMPARE(m_widget->windowTitle(), expectedTitle("First"));
        m_widget->setCurrentPage(m_first->name());
        QCOMPARE(m_widget->windowTitle(), expectedTitle("First"));
        m_first->checkBox->setChecked(true);
        QCOMPARE(m_widget->windowTitle(), expectedTitle("First", true));
        QCOMPARE(impl()->windowTitle(), m_widget->windowTitle());

        // Narrow: the tab list is shown first, under "Options".
        m_widget->resize(300, 400);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        QVERIFY(impl()->carouselWidget() != nullptr);
        // Index 0 of the carousel is the tab list and index 1 the page.
        QCOMPARE(impl()->carouselWidget()->currentIndex(), 0);
        // The mark stays while the list is shown, as the change on the page is still unsaved.
        QCOMPARE(m_widget->windowTitle(), expectedTitle("Options", true));
        QCOMPARE(impl()->carouselWidget()->windowTitle(), m_widget->windowTitle());
    }

    void narrowTheWidgetSavesDefaultModePagesAtOnce()
    {
        QVERIFY(makeWidget());
        QVERIFY(view()->okButton()->isVisible());
        QVERIFY(!m_widget->isApplyImmediately());
        m_widget->resize(400, 400);
        QTRY_VERIFY(impl()->carouselWidget() != nullptr);
        // In the carousel, pages in default mode need no buttons, because each change is saved as
        // it is made.
        QVERIFY(m_widget->isApplyImmediately());
        for (MButton* button : {view()->revertButton(), view()->okButton(), view()->cancelButton(), view()->applyButton()})
            QVERIFY(button->isHidden());
        m_first->spinBox->setValue(21);
        // The save happens within setValue, so log and flag can be checked without waiting.
        QCOMPARE(m_saveLog, QStringList({"First"}));
        QVERIFY(!m_first->hasUnsavedChanges());

        // Wide again: back to side by side, changes wait for OK or Apply.
        m_widget->resize(700, 400);
        QTRY_VERIFY(impl()->carouselWidget() == nullptr);
        QVERIFY(view()->okButton()->isVisible());
        m_first->spinBox->setValue(22);
        // Still the one entry from the narrow layout: the change to 22 waits.
        QCOMPARE(m_saveLog.size(), 1);
    }

    // Save stores 60 and returns to the list at index 0. "Don't Save" puts the stored 5 back and
    // returns as well. An empty answer means the box is dismissed: 60 stays unsaved and the
    // carousel stays on the page at index 1.
    void leavingAChangedOkOrApplyPageInTheCarouselAsks_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<QString>("answerText");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("shownNumber");
        QTest::addColumn<int>("carouselIndex");
        QTest::newRow("back, Save") << "back"
                                    << "Save" << 1 << 60 << 0;
        QTest::newRow("back, Don't Save") << "back"
                                          << "Don't Save" << 0 << 5 << 0;
        QTest::newRow("back, dismissed") << "back" << QString() << 0 << 60 << 1;
        QTest::newRow("Escape, Save") << "Escape"
                                      << "Save" << 1 << 60 << 0;
        QTest::newRow("Escape, dismissed") << "Escape" << QString() << 0 << 60 << 1;
        QTest::newRow("close, dismissed") << "close" << QString() << 0 << 60 << 1;
    }

    void leavingAChangedOkOrApplyPageInTheCarouselAsks()
    {
        QFETCH(QString, leaveBy);
        QFETCH(QString, answerText);
        QFETCH(int, saves);
        QFETCH(int, shownNumber);
        QFETCH(int, carouselIndex);
        QVERIFY(makeWidget(400));
        // Without this mode the narrow layout would save the edit at once, and there would be
        // nothing to ask about on leaving.
        m_second->setApplyChangesMode(ApplyChangesMode::OnOkOrApply);
        CarouselWidget* carousel = impl()->carouselWidget();
        QVERIFY(carousel != nullptr);
        options_fixture_impl::clickWidget(impl()->tabBarScrollArea()->tabBar()->findTab(m_second->name()));
        QTRY_COMPARE(carousel->currentIndex(), 1);
        QVERIFY(view()->okButton()->isVisible());
        m_second->spinBox->setValue(60);
        QVERIFY(m_saveLog.isEmpty());

        if (leaveBy == "back")
            carousel->slideBackward();
        else if (leaveBy == "Escape")
            QTest::keyClick(impl(), Qt::Key_Escape);
        else
            QVERIFY(!carousel->close());
        // However the page is left, the move is held back until the box is answered, so the
        // carousel is still on the page.
        QCOMPARE(carousel->currentIndex(), 1);
        QVERIFY(!m_widget.isNull());
        UnsavedChangesBox* box = openBox();
        QVERIFY(box != nullptr);
        // Deleting the box stands for dismissing it without an answer.
        if (answerText.isEmpty())
            delete box;
        else
            answer(box, answerText);
        QCOMPARE(m_saveLog.size(), saves);
        QCOMPARE(m_second->spinBox->value(), shownNumber);
        QTRY_COMPARE(carousel->currentIndex(), carouselIndex);
    }

    void closingTheCarouselWithNothingPendingEndsTheWidget()
    {
        QVERIFY(makeWidget(400));
        QVERIFY(impl()->carouselWidget() != nullptr);
        // No page has changed, so the close button ends the whole widget and not just the
        // carousel.
        impl()->carouselWidget()->titleBar()->closeButton()->click();
        QTRY_VERIFY(m_widget.isNull());
    }

    void aHostCloseWithTwoChangedPagesAsksOnce()
    {
        QVERIFY(makeWidget());
        m_first->checkBox->setChecked(true);
        m_third->checkBox->setChecked(true);
        // close() returns false because the question is still open; the widget closes later by
        // itself, once Save is chosen.
        QVERIFY(!m_widget->close());
        QCOMPARE(m_widget->findChildren<UnsavedChangesBox*>().size(), 1);
        answer(openBox(), QStringLiteral("Save"));
        // One answer covers both changed pages, saved in page order.
        QCOMPARE(m_saveLog, QStringList({"First", "Third"}));
        QTRY_VERIFY(m_widget.isNull());
    }

    void aHostCloseWithoutChangesClosesAtOnce()
    {
        QVERIFY(makeWidget());
        QVERIFY(m_widget->close());
        QTRY_VERIFY(m_widget.isNull());
        QVERIFY(m_saveLog.isEmpty());
    }

    void anApplicationWideSaveReloadsThePagesOneTurnLater()
    {
        QVERIFY(makeWidget());
        // An unsaved edit that the reload is to drop: the box goes from 99 back to the stored 5
        // and the flag is cleared.
        m_third->spinBox->setValue(99);
        FixtureCommonSection section = FixtureCommonSection::getFrom(m_config->config());
        section.m_number = 4;
        section.saveTo(m_config->config());
        // Unchanged straight after the save, as the reload waits for the next turn of the event
        // loop.
        QCOMPARE(m_first->loadCount, 1);
        QTRY_COMPARE(m_first->loadCount, 2);
        QCOMPARE(m_third->spinBox->value(), 5);
        QVERIFY(!m_third->hasUnsavedChanges());
    }

    void deletingTheProfileClosesTheWidget()
    {
        Profile* other = m_config->config()->createProfile(QStringLiteral("other"));
        m_widget = new OptionsWidget(other, nullptr);
        auto* page = new FixturePage(m_widget, QStringLiteral("First"));
        m_widget->addPage(page);
        QTRY_COMPARE(page->loadCount, 1);
        // A pending change must not hold the widget open: with its profile deleted it closes
        // without saving.
        page->checkBox->setChecked(true);
        QVERIFY(m_config->config()->deleteProfile(QStringLiteral("other")));
        QTRY_VERIFY(m_widget.isNull());
        QVERIFY(m_saveLog.isEmpty());
    }

    void tabStaysInsideTheWidget()
    {
        QVERIFY(makeWidget());
        // Keyboard focus needs an active window; the wait below makes sure that the spin box has
        // it before keys are sent.
        m_widget->activateWindow();
        m_first->spinBox->setFocus();
        QTRY_VERIFY(m_first->spinBox->hasFocus());
        QSet<QWidget*> reached;
        for (int i = 0; i < 16; ++i) {
            // Eight steps forward, then eight back, each sent to the widget that has the focus at
            // that moment. Focus may neither leave the options widget nor stop on a scroll area.
            QTest::keyClick(QApplication::focusWidget(), i < 8 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QVERIFY(impl()->isAncestorOf(focused));
            QVERIFY(qobject_cast<QAbstractScrollArea*>(focused) == nullptr);
            reached.insert(focused);
        }
        QVERIFY(reached.contains(view()->okButton()));
        // A disabled button takes no focus, and Apply is disabled while nothing has changed.
        QVERIFY(reached.contains(view()->applyButton()) || !view()->applyButton()->isEnabled());
    }

    void anUnknownPageNameLeavesNoTabCurrent()
    {
        QVERIFY(makeWidget());
        m_widget->setCurrentPage(m_second->name());
        QCOMPARE(view()->currentOptionsPage(), m_second);
        m_widget->setCurrentPage(QStringLiteral("options_fixture_impl::MissingPage"));
        // The tab bar and the view part here: no tab is current, but the view keeps showing the
        // page it had.
        QVERIFY(impl()->tabBarScrollArea()->currentOptionsPage() == nullptr);
        QCOMPARE(view()->currentOptionsPage(), m_second);
    }

    void misusesStopTheProgram_data()
    {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("message");
        QTest::newRow("page without its own meta-object") << "noMetaObject"
                                                          << "The Q_OBJECT macro is expected in the header of the OptionsPage subclass.";
        QTest::newRow("empty title") << "emptyTitle"
                                     << "OptionsPage::title() is empty for options_fixture_impl::FixturePage";
        QTest::newRow("duplicate name") << "duplicateName"
                                        << "This OptionsDialogBase already contains OptionsPage with the name "
                                           "\"options_fixture_impl::FixturePage\" for options_fixture_impl::FixturePage";
        // The text expected is the asserted condition itself.
        QTest::newRow("null profile") << "nullProfile"
                                      << "profile != nullptr";
    }

    void misusesStopTheProgram()
    {
        QFETCH(QString, caseName);
        QFETCH(QString, message);
        QVERIFY2(stopsWith(caseName, message), qPrintable(caseName));
    }

    // Run only as the child process of the test above.
    void assertionCase()
    {
        // Empty in a normal run of the whole program, where this function is skipped so that it
        // does not abort the other tests.
        const QString caseName = qEnvironmentVariable("OC_OPTIONS_ASSERTION_CASE");
        if (caseName.isEmpty())
            QSKIP("runs only inside misusesStopTheProgram");
        if (caseName == "nullProfile") {
            // Handled before the widget below is made, since the constructor itself is the misuse
            // here.
            OptionsWidget widget(nullptr, nullptr);
            return;
        }
        OptionsWidget widget(m_config->profile(), nullptr);
        if (caseName == "noMetaObject") {
            widget.addPage(new PageWithoutMetaObject(&widget));
        } else if (caseName == "emptyTitle") {
            widget.addPage(new FixturePage(&widget, QString()));
        } else if (caseName == "duplicateName") {
            widget.addPage(new FixturePage(&widget, QStringLiteral("One")));
            // Both pages are of the same class, and the name comes from the class, so the
            // different titles do not keep them apart.
            widget.addPage(new FixturePage(&widget, QStringLiteral("Two")));
        }
    }
};

OC_TEST_MAIN(TestOptionsWidget)
#include "tst_OptionsWidget.moc"
