/*
 * Tests the spelling page of the options dialog between the stored config section and its
 * controls. A test stores a section, builds the page through loadedPage, works the controls and
 * then looks at group states, hasUnsavedChanges or the section written by save. The page belongs
 * to the OptionsWidget, which in turn needs the profile, so they are torn down in that order.
 * Controls are found by their visible English text, which ties the helpers to the current
 * language. The final test saves pictures of the page in three states, light and dark.
 */
#include "spell_checker/SpellChecker.h"
#include "spell_checker/impl/LanguagesWidget.h"
#include "spell_checker/impl/SpellCheckerConfig.h"
#include "spell_checker/impl/SpellCheckerOptionsPage.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "SpellCheckerProfile.h"
#include "ViewTestHelpers.h"

#include "qtaux_mstyle/MStyle.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QLayout>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace spell_checker_impl;

class TestSpellCheckerOptionsPage : public QObject
{
    Q_OBJECT

private:
    Profile* profile() const { return m_profile->profile(); }

    void storeSection(const std::function<void(SpellCheckerConfig&)>& change)
    {
        // Changes what is stored now and leaves other settings alone. It does not wait for the
        // profile's announcement; tests that need it set up their own spy.
        SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile());
        change(config);
        config.saveTo(profile());
    }

    // A page loaded the way the options widget loads it.
    SpellCheckerOptionsPage* loadedPage()
    {
        // The factory returns the base type, and the cast relies on it creating exactly this page.
        // The page's parent is m_widget, which deletes it.
        auto* page = static_cast<SpellCheckerOptionsPage*>(SpellChecker::createOptionsPage(m_widget.get()));
        page->beginLoad();
        // false loads the stored values, true the defaults. Inside the beginLoad and endLoad pair,
        // filling the controls does not count as a change by the user.
        page->load(false);
        page->endLoad();
        return page;
    }

    // Titles are translated, so this finds a group only while the interface is in the language of
    // the given title. The result is null without a match, and callers here use it unchecked.
    static MGroupBox* group(const QWidget* page, const QString& title)
    {
        for (MGroupBox* box : page->findChildren<MGroupBox*>()) {
            if (box->title() == title)
                return box;
        }
        return nullptr;
    }

    // Enabled state of the groups Languages, General, Suggest, Language Dependent.
    static QList<bool> groupsEnabled(const QWidget* page)
    {
        QList<bool> enabled;
        for (const char* title : {"Languages", "General Options", "Suggest Options", "Language Dependent Options"})
            enabled.append(group(page, title)->isEnabled());
        return enabled;
    }

    static LanguagesWidget* languages(const QWidget* page) { return page->findChild<LanguagesWidget*>(); }
    static MSpinBox* countSpinBox(const QWidget* page) { return page->findChild<MSpinBox*>(); }

    // Declared before m_widget, so it is destroyed later.
    std::unique_ptr<SpellCheckerProfile> m_profile;
    std::unique_ptr<OptionsWidget> m_widget;

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void init()
    {
        m_profile = std::make_unique<SpellCheckerProfile>();
        // Just these two dictionaries can be selected on the page; other names drop out of a
        // selection.
        m_profile->dictionaries().addHunspell("English (USA)", {"hello"});
        m_profile->dictionaries().addHunspell("Russian", {"hello"});
        m_widget = std::make_unique<OptionsWidget>(profile(), nullptr);
    }

    void cleanup()
    {
        // The language is global and init does not set it. Cleanup also runs after a failed test,
        // so a translation row cannot spoil the text lookups of the next test.
        Tr::setLanguage(Tr::English);
        m_widget.reset();
        m_profile.reset();
    }

    void thePageAndItsName()
    {
        SpellCheckerOptionsPage* page = loadedPage();
        QCOMPARE(page->name(), QString("spell_checker_impl::SpellCheckerOptionsPage"));
        QCOMPARE(page->title(), QString("Spelling"));
        QVERIFY(!page->icon().isNull());
        // The mode is compared as an int, so a mismatch prints as a number.
        QCOMPARE(page->applyChangesMode(), int(ApplyChangesMode::OnOkOrApply));
        QCOMPARE(page->parentWidget(), m_widget.get());
        // The last row of the language-dependent group, not a suggest option.
        const QLayout* layout = group(page, "Language Dependent Options")->layout();
        QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), findCheckBox(page, "Suggest phonetic (English)"));
    }

    void enablingRules()
    {
        storeSection([](SpellCheckerConfig& c) { c.setDisableSpellChecker(true); });
        SpellCheckerOptionsPage* page = loadedPage();
        MCheckBox* disable = findCheckBox(page, "Disable instant spelling check");
        // With checking off all groups are disabled, but the box itself stays usable, or checking
        // could not be switched on again.
        QCOMPARE(groupsEnabled(page), QList<bool>({false, false, false, false}));
        QVERIFY(disable->isEnabled());

        disable->setChecked(false);
        QCOMPARE(groupsEnabled(page), QList<bool>({true, true, true, true}));
        // Without a language the options have nothing to act on and are disabled. The Languages
        // group stays enabled, so that one can still be chosen.
        languages(page)->setSelectedLanguages({});
        QCOMPARE(groupsEnabled(page), QList<bool>({true, false, false, false}));
        QCOMPARE(languages(page)->findChild<MLabel*>()->text(), QString("Choose Languages"));
        // Switched-off checking overrides the rule for an empty selection, so the Languages group
        // goes off as well.
        disable->setChecked(true);
        QCOMPARE(groupsEnabled(page), QList<bool>({false, false, false, false}));
        QVERIFY(page->hasUnsavedChanges());
    }

    void savingWritesEveryControl()
    {
        SpellCheckerOptionsPage* page = loadedPage();
        for (MCheckBox* checkBox : page->findChildren<MCheckBox*>()) {
            // The disabling box is left out, since toggling it would switch off all the groups.
            // The other boxes end up opposite to their defaults.
            if (checkBox->text() != "Disable instant spelling check")
                checkBox->toggle();
        }
        countSpinBox(page)->setValue(11);
        languages(page)->setSelectedLanguages({"Russian", "English (USA)"});
        QVERIFY(page->hasUnsavedChanges());
        // Set up before save(), so it is already listening when the update is announced.
        QSignalSpy updated(profile(), &Profile::profileUpdated);
        page->save();
        QVERIFY(updated.wait());

        const SpellCheckerConfig& stored = SpellCheckerConfig::getFrom(profile());
        // Starts from the defaults and inverts each toggled flag, for example caseSensitive from
        // true to false. A check box added to the page is toggled by the loop above, so its flag
        // needs a line here too.
        SpellCheckerConfig expected;
        expected.setCaseSensitive(false);
        expected.setSplitHyphenatedWords(false);
        expected.setStripPossessives(true);
        expected.setCheckRepeatedWords(false);
        expected.setIgnoreAllCapsWord(true);
        expected.setIgnoreCappedWord(true);
        expected.setIgnoreMixedCase(true);
        expected.setIgnoreMixedDigits(true);
        expected.setSuggestPhonetic(true);
        expected.setSuggestSplitWords(false);
        expected.setSplitContractedWords(true);
        expected.setSplitWords(true);
        expected.setMaxSuggestCount(11);
        // The names were selected in reverse; the widget sorts them, and the sorted order is
        // stored.
        expected.setDictionaries({"English (USA)", "Russian"});
        QVERIFY(stored == expected);
    }

    void restoreDefaults()
    {
        storeSection([](SpellCheckerConfig& c) {
            c.setStripPossessives(true);
            c.setMaxSuggestCount(3);
        });
        SpellCheckerOptionsPage* page = loadedPage();
        QVERIFY(!page->hasUnsavedChanges());
        // Loading defaults outside the beginLoad and endLoad pair puts them in the controls as an
        // unsaved change. The count goes from 3 to 6, while the profile keeps its values until
        // save, as the last check of this part shows.
        page->load(true);
        QVERIFY(page->hasUnsavedChanges());
        QVERIFY(!findCheckBox(page, "Strip possessives")->isChecked());
        QCOMPARE(countSpinBox(page)->value(), 6);
        QVERIFY(SpellCheckerConfig::getFrom(profile()).stripPossessives());

        // Defaults on a page that shows them change nothing.
        m_widget = std::make_unique<OptionsWidget>(profile(), nullptr);
        storeSection([](SpellCheckerConfig& c) { c = SpellCheckerConfig::defaults(); });
        SpellCheckerOptionsPage* unchanged = loadedPage();
        unchanged->load(true);
        QVERIFY(!unchanged->hasUnsavedChanges());
    }

    void loadingNeverCountsAsAChange()
    {
        // Klingon is not installed and "russian" differs in case, so one of three names is shown.
        // This difference from the stored list arises in loading and must not mark the page as
        // changed.
        storeSection([](SpellCheckerConfig& c) { c.setDictionaries({"Klingon", "Russian", "russian"}); });
        SpellCheckerOptionsPage* page = loadedPage();
        QVERIFY(!page->hasUnsavedChanges());
        QCOMPARE(languages(page)->selectedLanguages(), QStringList{"Russian"});
    }

    void theCountIsBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // The spin box holds 1 to 20: 0 is raised to 1, 25 is lowered to 20, and the limit 20
        // itself passes.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("25") << 25 << 20;
        QTest::newRow("20") << 20 << 20;
    }

    void theCountIsBounded()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        storeSection([stored](SpellCheckerConfig& c) { c.setMaxSuggestCount(stored); });
        MessageCapture capture;
        SpellCheckerOptionsPage* page = loadedPage();
        QCOMPARE(countSpinBox(page)->value(), shown);
        // A value that had to be moved into the range logs one warning, and one that fits logs
        // none.
        QCOMPARE(capture.count(QtWarningMsg), stored == shown ? 0 : 1);
        QSignalSpy updated(profile(), &Profile::profileUpdated);
        page->save();
        // Saving writes the bounded value even though no control was touched. For 20 the section
        // stays the same, so there is no update to wait for.
        if (stored != shown)
            QVERIFY(updated.wait());
        QCOMPARE(SpellCheckerConfig::getFrom(profile()).maxSuggestCount(), shown);
    }

    // Two toggles restore the controls but not the unchanged state: the page notes that an edit
    // happened and does not compare with the stored values.
    void togglingTwiceStillCountsAsAChange()
    {
        SpellCheckerOptionsPage* page = loadedPage();
        QList<bool> before = groupsEnabled(page);
        MCheckBox* disable = findCheckBox(page, "Disable instant spelling check");
        disable->toggle();
        disable->toggle();
        QCOMPARE(groupsEnabled(page), before);
        QVERIFY(page->hasUnsavedChanges());
    }

    void translations_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caseSensitive");
        QTest::newRow("German") << int(Tr::German) << "Rechtschreibung"
                                << "Groß-/Kleinschreibung beachten";
        // A missing translation falls back to English text by text: Spanish has the title but not
        // the check box, and Romanian has neither.
        QTest::newRow("Spanish") << int(Tr::Spanish) << "Ortografía"
                                 << "Case sensitive";
        QTest::newRow("Romanian") << int(Tr::Romanian) << "Spelling"
                                  << "Case sensitive";
        QTest::newRow("Chinese") << int(Tr::Chinese) << "拼写检查"
                                 << "区分大小写";
    }

    void translations()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, caseSensitive);
        // Set before the page is built, so that its texts are created in this language.
        Tr::setLanguage(Tr::LanguageId(language));
        SpellCheckerOptionsPage* page = loadedPage();
        QCOMPARE(page->title(), title);
        QVERIFY(findCheckBox(page, caseSensitive) != nullptr);
    }

    void screenshots()
    {
        const QList<std::pair<QString, std::function<void(SpellCheckerConfig&)>>> states = {
            {"spelling_page_enabled", [](SpellCheckerConfig& c) { c.setDictionaries({"English (USA)", "Russian"}); }},
            {"spelling_page_checking_off", [](SpellCheckerConfig& c) { c.setDisableSpellChecker(true); }},
            {"spelling_page_no_dictionary", [](SpellCheckerConfig& c) { c.setDictionaries({}); }},
        };
        for (const auto& [name, change] : states) {
            for (const bool dark : {false, true}) {
                // All six pictures share one profile, because init does not run between them.
                // Starting from the defaults keeps one state's change, such as disabled checking,
                // out of the next.
                storeSection([&change](SpellCheckerConfig& c) {
                    c = SpellCheckerConfig::defaults();
                    change(c);
                });
                // Declared before the window, so the palette is still there when the window and
                // its page are destroyed.
                MPalette palette;
                QWidget window;
                OptionsPage* page = showSpellingPage(&window, profile(), &palette, dark, QSize(720, 860));
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                // Loaded once the languages line has its text.
                QTRY_VERIFY(!languages(page)->findChild<MLabel*>()->text().isEmpty());
                QVERIFY(window.grab().toImage().save(screenshotPath(name, dark)));
            }
        }
    }
};

OC_TEST_MAIN(TestSpellCheckerOptionsPage)
#include "tst_SpellCheckerOptionsPage.moc"
