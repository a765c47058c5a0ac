/*
 * Drives the options page through its check boxes and compares them with the settings stored in
 * the default profile. Each test starts from a section reset to its defaults and a newly made
 * page, then follows the same path: load() fills the boxes, the test changes some, save() writes
 * them back. What was saved is read from the profile after settle(), not from the page.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/VisitorListView.h"
#include "visitor_list_view/impl/VisitorListOptionsPage.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The "Visitors" options page: loading, saving and the enabled sub-options.
class TestVisitorListOptionsPage : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<OptionsWidget> m_widget;
    // Not deleted by this class. init() sets it anew for each test, and it is not to be used once
    // cleanup() has destroyed the widget it was made for.
    VisitorListOptionsPage* m_page = nullptr;

    // Finds a box by its exact text, quotes included. A wrong text ends the program through
    // qFatal, so callers never get null and need no check.
    MCheckBox* box(const QString& text) const
    {
        for (MCheckBox* box : m_page->checkBoxes()) {
            if (box->text() == text)
                return box;
        }
        qFatal("no check box %s", qPrintable(text));
    }

private slots:
    void init()
    {
        // The tests share the default profile, so a column hidden and saved by one test would
        // otherwise still be hidden in the next.
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) { config = VisitorTableConfig(); });
        m_widget = std::make_unique<OptionsWidget>(defaultProfile(), nullptr);
        m_page = static_cast<VisitorListOptionsPage*>(VisitorListView::createOptionsPage(m_widget.get()));
    }

    void cleanup() { m_widget.reset(); }

    void defaults()
    {
        QCOMPARE(m_page->name(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));
        QCOMPARE(m_page->title(), QStringLiteral("Visitors"));
        QVERIFY(!m_page->icon().isNull());
        QCOMPARE(m_page->checkBoxes().size(), 33);
        m_page->load(true);
        for (MCheckBox* checkBox : m_page->checkBoxes()) {
            // Three boxes start unchecked; the other 30 of the 33 start checked.
            const bool expected = checkBox->text() != "Show only visitors who are currently in chat"
                && checkBox->text() != "Remove protocol (http:// or https://) from page URL"
                && checkBox->text() != "Remove protocol and host from page URL";
            QCOMPARE(checkBox->isChecked(), expected);
        }
    }

    void subOptionsFollowTheirColumnAndKeepTheirState()
    {
        m_page->load(false);
        box("Show \"Referrer\" column")->setChecked(false);
        QVERIFY(!box("Show referrer icon")->isEnabled());
        QVERIFY(!box("Extract search phrase")->isEnabled());
        // Disabled does not mean cleared: the box keeps its check mark, and save() must store it
        // as true although its column is off.
        QVERIFY(box("Show referrer icon")->isChecked());
        QVERIFY(m_page->hasUnsavedChanges());
        // The address modes exclude each other, so checking this one unchecks the full address; it
        // is stored as mode 2.
        box("Remove protocol and host from page URL")->setChecked(true);
        QVERIFY(!box("Show full page URL")->isChecked());
        m_page->save();
        settle();
        const VisitorTableConfig& config = VisitorTableConfig::getFrom(defaultProfile());
        QVERIFY(!config.showReferrerColumn());
        QVERIFY(config.showReferrerIcon());
        QVERIFY(config.extractSearchPhrase());
        QCOMPARE(int(config.currentPageUrlShowMode()), 2);
    }

    void columnPages()
    {
        m_page->columnList()->setCurrentRow(5);
        auto* page = qobject_cast<MGroupBox*>(m_page->pageStack()->currentWidget());
        // The comparison is exact, with the leading space and the two spaces in the middle.
        QCOMPARE(page->title(), QStringLiteral(" Chat  Column"));
        QVERIFY(box("Show \"Chat Status\" column")->parent() == page);
        QVERIFY(box("Show chat status text")->parent() == page);
    }

    // Mode 5 has no box of its own. Loading logs it and falls back to the full address, and saving
    // then replaces the 5 in the profile with 0.
    void anUnknownModeShowsTheFullUrl()
    {
        changeSection<VisitorTableConfig>([](VisitorTableConfig& config) {
            config.setCurrentPageUrlShowMode(VisitorTableConfig::CurrentPageUrlShowMode(5));
        });
        MessageCapture capture;
        m_page->load(false);
        QVERIFY(capture.contains(QtCriticalMsg, "Unexpected VisitorTableConfig::CurrentPageUrlShowMode: 5"));
        QVERIFY(box("Show full page URL")->isChecked());
        m_page->save();
        settle();
        QCOMPARE(int(VisitorTableConfig::getFrom(defaultProfile()).currentPageUrlShowMode()), 0);
    }
};

OC_TEST_MAIN(TestVisitorListOptionsPage)
#include "tst_VisitorListOptionsPage.moc"
