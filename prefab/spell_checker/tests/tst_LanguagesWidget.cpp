/*
 * Exercises the language line of the spelling options: a label showing the selected dictionaries,
 * and the tool window with check boxes that a click on the label opens. Dictionaries are installed
 * in the fixture profile first, then a LanguagesWidget is built inside an OptionsWidget host, and
 * selections go in through setSelectedLanguages or the boxes of the list. Results are read back
 * from the label text, selectedLanguages and the changed signal. The column tests drive a
 * LanguagesListWidget alone and follow its LayoutFitter while the width grows. The profile has to
 * outlive the host, and both are renewed around each test.
 */
#include "spell_checker/SpellChecker.h"
#include "spell_checker/impl/LanguagesListWidget.h"
#include "spell_checker/impl/LanguagesWidget.h"
#include "spell_checker/impl/SpellCheckerConfig.h"

#include "OcTest.h"
#include "SpellCheckerProfile.h"
#include "ViewTestHelpers.h"

#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/layout/LayoutFitter.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QGridLayout>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace spell_checker_impl;

using LanguageMap = QMap<QString, bool>;

class TestLanguagesWidget : public QObject
{
    Q_OBJECT

private:
    Profile* profile() const { return m_profile->profile(); }
    DictionaryFixtures& dictionaries() { return m_profile->dictionaries(); }

    // The returned widget is a child of m_host, which deletes it. The pointer therefore dies at
    // cleanup, or at the next call, which replaces the host. The tests install their dictionaries
    // before calling this.
    LanguagesWidget* makeWidget()
    {
        m_host = std::make_unique<OptionsWidget>(profile(), nullptr);
        m_host->resize(600, 500);
        return new LanguagesWidget(profile(), m_host.get());
    }

    // Takes the first MLabel below the widget and dereferences it without a check, so the widget
    // must contain one.
    static QString labelText(const LanguagesWidget* widget) { return widget->findChild<MLabel*>()->text(); }

    // The key holds the widget's address as a decimal number in brackets, so two widgets of one
    // profile have separate list windows. The format must match the key the widget itself uses, or
    // the lookup finds nothing.
    ToolWidget* listWindow(LanguagesWidget* widget) const
    {
        return ToolWidget::find(ToolWidgetKey("LanguagesListWidget", profile()->profileName(),
                                              QLatin1Char('[') + QString::number(quintptr(widget)) + QLatin1Char(']')));
    }

    // Column count of each row of the list's grid, top to bottom: "3,3,1".
    static QList<int> columnHeights(const LanguagesListWidget* list)
    {
        // Each entry of the result is the number of rows in one column, left to right. Seven boxes
        // laid out as 3, 3 and 1 give {3, 3, 1}.
        auto* grid = qobject_cast<QGridLayout*>(list->layout());
        QList<int> heights(grid->columnCount(), 0);
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // The lowest occupied row decides the height, whatever order the items were added in.
            // An item in row 2 makes its column 3 high.
            heights[column] = qMax(heights[column], row + 1);
        }
        // A grid can count columns that hold no item, for instance after an arrangement with fewer
        // columns. Their height stays 0 and they are dropped.
        heights.removeAll(0);
        return heights;
    }

    // Entries with an even number are checked: languageMap(4) checks "Language 0" and "Language
    // 2". QMap keeps the entries sorted by name.
    static LanguageMap languageMap(int count)
    {
        LanguageMap map;
        for (int i = 0; i < count; ++i)
            map.insert(QStringLiteral("Language %1").arg(i), i % 2 == 0);
        return map;
    }

    // Declared before m_host, so it is destroyed after it even when cleanup has not run.
    std::unique_ptr<SpellCheckerProfile> m_profile;
    std::unique_ptr<OptionsWidget> m_host;

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void init()
    {
        // Runs before every test and every data row, so no dictionary or setting carries over.
        m_profile = std::make_unique<SpellCheckerProfile>();
    }

    void cleanup()
    {
        // The host was built with a raw pointer to the profile, so it goes first.
        m_host.reset();
        m_profile.reset();
    }

    void namesInCodeUnitOrder()
    {
        // Upper case letters have smaller code units than lower case ones: A is 65, Z is 90, b is
        // 98. The expected order is thus A, Z, b, where an alphabetical sort would put b before Z.
        for (const char* name : {"b", "A", "a", "Z", "a"})
            dictionaries().makeFolder(name);
        LanguagesWidget* widget = makeWidget();
        // Until a selection has been set the label is empty; the text "Choose Languages" appears
        // after a set that leaves nothing selected.
        QCOMPARE(labelText(widget), QString());
        widget->setSelectedLanguages({"b", "Z", "A"});
        QCOMPARE(widget->selectedLanguages(), QStringList({"A", "Z", "b"}));
        QCOMPARE(labelText(widget), QString("A, Z, b"));
    }

    void namesNotInstalledDropOut_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("not installed") << QStringList{"English (USA)"} << QStringList();
        // Names are matched with regard to case, so "russian" does not select the installed
        // "Russian".
        QTest::newRow("other case") << QStringList{"russian"} << QStringList();
        QTest::newRow("one of two") << QStringList{"Klingon", "Russian"} << QStringList{"Russian"};
    }

    void namesNotInstalledDropOut()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, selected);
        dictionaries().addHunspell("Russian", {"a"});
        LanguagesWidget* widget = makeWidget();
        widget->setSelectedLanguages(names);
        QCOMPARE(widget->selectedLanguages(), selected);
        QCOMPARE(labelText(widget), selected.isEmpty() ? QString("Choose Languages") : selected.join(", "));
    }

    void changedOnlyOnAChange()
    {
        dictionaries().addHunspell("Russian", {"a"});
        dictionaries().addHunspell("Turkish", {"a"});
        LanguagesWidget* widget = makeWidget();
        QSignalSpy changed(widget, &LanguagesWidget::changed);
        // Nothing was selected before, so setting an empty list is no change.
        widget->setSelectedLanguages({});
        QCOMPARE(changed.count(), 0);
        widget->setSelectedLanguages({"Russian"});
        QCOMPARE(changed.count(), 1);
        // Klingon is not installed and drops out. What remains is Russian, the selection already
        // in place, so the count stays at 1.
        widget->setSelectedLanguages({"Russian", "Klingon"});
        QCOMPARE(changed.count(), 1);
        widget->setSelectedLanguages({"Turkish", "Russian"});
        QCOMPARE(changed.count(), 2);
    }

    void theListWindow()
    {
        dictionaries().addHunspell("Russian", {"a"});
        dictionaries().addHunspell("Turkish", {"a"});
        LanguagesWidget* widget = makeWidget();
        widget->setSelectedLanguages({"Russian"});
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // The label's signal is emitted directly, without simulating the mouse.
        emit widget->findChild<MLabel*>()->clicked();
        ToolWidget* window = listWindow(widget);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Choose Languages"));
        // isAncestorOf holds only within one top-level window. The list therefore lives inside the
        // host's window and not as a desktop window of its own.
        QVERIFY(m_host->isAncestorOf(window));
        auto* list = window->findChild<LanguagesListWidget*>();
        // The list offers all installed dictionaries, each mapped to whether it is selected.
        QCOMPARE(list->languages(), LanguageMap({{"Russian", true}, {"Turkish", false}}));

        // Each toggle counts at once.
        QSignalSpy changed(widget, &LanguagesWidget::changed);
        findCheckBox(list, "Turkish")->setChecked(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(widget->selectedLanguages(), QStringList({"Russian", "Turkish"}));

        // A second click shows the open window; a reload leaves its boxes as they were.
        emit widget->findChild<MLabel*>()->clicked();
        QCOMPARE(listWindow(widget), window);
        // The widget's selection is now empty while both boxes in the open list remain checked.
        widget->setSelectedLanguages({});
        QVERIFY(findCheckBox(list, "Russian")->isChecked());
        // Unchecking Russian makes the selection Turkish, although the widget held nothing. The
        // new selection comes from the state of all boxes, not from applying one toggle to the old
        // selection.
        findCheckBox(list, "Russian")->setChecked(false);
        QCOMPARE(widget->selectedLanguages(), QStringList{"Turkish"});
        QCOMPARE(labelText(widget), QString("Turkish"));
    }

    void noDictionaryInstalled()
    {
        // With nothing installed the click still opens the window, and its list is empty.
        LanguagesWidget* widget = makeWidget();
        widget->setSelectedLanguages({"English (USA)"});
        QCOMPARE(labelText(widget), QString("Choose Languages"));
        m_host->show();
        emit widget->findChild<MLabel*>()->clicked();
        QVERIFY(listWindow(widget) != nullptr);
        QVERIFY(listWindow(widget)->findChild<LanguagesListWidget*>()->languages().isEmpty());
    }

    void columns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("threeColumns");
        QTest::addColumn<QList<int>>("twoColumns");
        // The arrangements applied while the window widens.
        QTest::addColumn<QList<int>>("variants");
        // Variant 0 is three columns, 1 is two and 2 is one. Columns are filled from the top:
        // seven entries in three columns need 3 rows, giving 3, 3, 1, and in two columns 4 rows,
        // giving 4, 3.
        QTest::newRow("seven") << 7 << QList<int>({3, 3, 1}) << QList<int>({4, 3}) << QList<int>({2, 1, 0});
        // Three columns of two rows leave the third empty: as wide as two, so taken at once.
        QTest::newRow("four") << 4 << QList<int>({2, 2}) << QList<int>({2, 2}) << QList<int>({2, 0});
        // A single entry looks the same in all arrangements, so variant 0 fits from the start.
        QTest::newRow("one") << 1 << QList<int>({1}) << QList<int>({1}) << QList<int>({0});
    }

    void columns()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, threeColumns);
        QFETCH(QList<int>, twoColumns);
        QFETCH(QList<int>, variants);
        LanguagesListWidget list(languageMap(count), nullptr);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto* fitter = list.findChild<LayoutFitter*>();
        QCOMPARE(list.sizeHint(), fitter->preferredSize());
        // Widening from the narrowest: one, then two, then three columns.
        QList<int> applied;
        // The steps of 5 run to 10 past the size hint, so the last width lies between 6 and 10
        // above it and the preferred arrangement is certain to have room.
        for (int width = list.minimumWidth(); width <= list.sizeHint().width() + 10; width += 5) {
            list.resize(width, 400);
            // Records a variant only when it differs from the last one, so the list shows the
            // sequence of switches. The empty check comes first because last() needs an element.
            if (applied.isEmpty() || applied.last() != fitter->appliedVariant())
                applied.append(fitter->appliedVariant());
            if (fitter->appliedVariant() == 1)
                QCOMPARE(columnHeights(&list), twoColumns);
        }
        QCOMPARE(applied, variants);
        QCOMPARE(columnHeights(&list), threeColumns);
        // The resize is held to the minimum width, which brings back the first, narrowest
        // arrangement: one column with all entries.
        list.resize(1, 400);
        QCOMPARE(fitter->appliedVariant(), variants.first());
        QCOMPARE(columnHeights(&list), QList<int>{count});
    }

    void screenshots()
    {
        for (const char* name : {"English (UK)", "English (USA)", "French (France)", "German (Germany)", "Hungarian",
                                 "Romanian", "Russian", "Spanish (Spain)", "Turkish", "Ukrainian", "Vietnamese"})
            dictionaries().addHunspell(name, {"a"});
        SpellCheckerConfig config;
        config.setDictionaries({"English (USA)", "Russian", "German (Germany)"});
        // Saved before a page is built, so the page finds the three languages when it loads.
        config.saveTo(profile());
        for (const bool dark : {false, true}) {
            // The palette governs the window before the options widget is built.
            MPalette palette;
            QWidget window;
            OptionsPage* page = showSpellingPage(&window, profile(), &palette, dark, QSize(720, 560));
            auto* widget = page->findChild<LanguagesWidget*>();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Polls while events are processed, since the selection may arrive after the window is
            // exposed.
            QTRY_COMPARE(widget->selectedLanguages().size(), 3);
            emit widget->findChild<MLabel*>()->clicked();
            QVERIFY(listWindow(widget) != nullptr);
            // Delivers pending layout requests, so that the list has its final geometry in the
            // picture.
            QCoreApplication::sendPostedEvents();
            QVERIFY(window.grab().toImage().save(screenshotPath("spelling_languages_list", dark)));
        }
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it.
OC_TEST_MAIN(TestLanguagesWidget)
#include "tst_LanguagesWidget.moc"
