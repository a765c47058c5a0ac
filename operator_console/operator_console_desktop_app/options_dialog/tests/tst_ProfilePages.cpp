/*
 * Opens the options pages of one profile and checks what they show and what save writes back to
 * the profile's stored configuration. Each test body builds its own OptionsPagesFixture, stores a
 * config first where it needs special values, and only then opens the page, because the page takes
 * its values from the store when it opens. Later changes to the store are made on purpose while a
 * page is open, to tell the one value that is followed live, the call permission, from those that
 * stay as the page shows them.
 */
#include "OptionsPagesFixture.h"

#include "options_dialog/impl/RoomTabPaneOptionsPage.h"
#include "options_dialog/impl/TextMessageEditorOptionsPage.h"
#include "options_dialog/impl/TextMessagePaneOptionsPage.h"
#include "options_dialog/impl/ViewOptionsPage.h"

#include "OcTest.h"

#include "text_message_editor_core/EnterKeyBehavior.h"
#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"
#include "config/RoomTabPaneConfig.h"
#include "config/TextMessageEditorConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "config/ViewConfig.h"
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"

#include <QSlider>
#include <QStandardPaths>
#include <QTest>

using namespace options_dialog_impl;

// The pages of the profile's own view settings: View, Chat Rooms, Input
// Area and Message Pane.
class TestProfilePages : public QObject
{
    Q_OBJECT

private:
    // Reads the whole stored config, changes one member and saves it, so the other stored values
    // survive. Saving a newly built config instead would put defaults over them.
    static void setCallPermission(Profile* profile, bool permitted)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
        config.setAcceptVisitorCallsAutomaticallyEnabled(permitted);
        config.saveTo(profile);
    }

private slots:
    // Runs once before the tests and moves the QStandardPaths locations to test folders, so files
    // placed through them stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theViewPageSavesWhatItShowsOverTheWindowsToggles()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<ViewOptionsPage>();
        QVERIFY(!page->menuBarBox()->isHidden());
        // The edit lives in the box only; the profile learns of it at save.
        page->splitModeBox()->setChecked(true);
        // Meanwhile the main window hides its status bar; the page does not follow.
        ViewConfig toggled = ViewConfig::getFrom(fixture.profile());
        toggled.setStatusBarVisible(false);
        toggled.saveTo(fixture.profile());
        QVERIFY(page->statusBarBox()->isChecked());
        // Save writes the page's whole picture, not just the edited box: split mode goes in as
        // true, and the status bar, stored as hidden a moment ago, becomes visible again.
        page->save();
        const ViewConfig& saved = ViewConfig::getFrom(fixture.profile());
        QVERIFY(saved.isSplitModeEnabled());
        QVERIFY(saved.isStatusBarVisible());
    }

    void theCallPermissionFollowsTheStoreWithoutAReload()
    {
        OptionsPagesFixture fixture;
        // Automatic accepting is on while the permission keeps its default, so the box has to be
        // checked and disabled at the same time.
        RoomTabPaneConfig stored;
        stored.setAcceptVisitorCallsAutomatically(true);
        stored.saveTo(fixture.profile());
        auto* page = fixture.open<RoomTabPaneOptionsPage>();
        QVERIFY(!page->acceptCallsBox()->isEnabled());
        QVERIFY(page->acceptCallsBox()->isChecked());
        QVERIFY(!page->infoButton()->isHidden());
        QCOMPARE(page->infoButton()->infoText(),
                 QStringLiteral("This option is currently disabled for you and can be enabled by the account admin"));

        // Granted while open: enabled at once, nothing reloaded or marked.
        setCallPermission(fixture.profile(), true);
        // QTRY_VERIFY runs the event loop until the condition holds or the wait times out, which
        // leaves room for a change notice that arrives through events.
        QTRY_VERIFY(page->acceptCallsBox()->isEnabled());
        QVERIFY(page->infoButton()->isHidden());
        QVERIFY(!page->hasUnsavedChanges());

        // Withdrawn while an edit is unsaved: the edit stays.
        page->askBeforeClosingBox()->setChecked(false);
        setCallPermission(fixture.profile(), false);
        QTRY_VERIFY(!page->acceptCallsBox()->isEnabled());
        QVERIFY(!page->infoButton()->isHidden());
        // A full reload on the permission change would bring back the stored value here and lose
        // the edit.
        QVERIFY(!page->askBeforeClosingBox()->isChecked());

        // Another member changed elsewhere leaves the page alone.
        RoomTabPaneConfig other = RoomTabPaneConfig::getFrom(fixture.profile());
        other.setShowHasNewMessageIcon(false);
        other.saveTo(fixture.profile());
        // Delivers pending events before the check; otherwise the box could still be checked
        // merely because the page had not heard of the change yet.
        QCoreApplication::processEvents();
        QVERIFY(page->newMessageIconBox()->isChecked());

        // Restore Defaults and save keep the stored permission and the box's state.
        setCallPermission(fixture.profile(), true);
        // Loading with true fills the page with defaults instead of stored values, so the accept
        // box loses its check although the store still has it set.
        page->load(true);
        QVERIFY(!page->acceptCallsBox()->isChecked());
        page->save();
        const RoomTabPaneConfig& saved = RoomTabPaneConfig::getFrom(fixture.profile());
        // The permission was set through the store and must come out of the save still true, while
        // the two boxes are written with their defaults, false for accepting and true for asking.
        QVERIFY(saved.acceptVisitorCallsAutomaticallyEnabled());
        QVERIFY(!saved.acceptVisitorCallsAutomatically());
        QVERIFY(saved.askBeforeClosingRoom());
    }

    // Qt Test calls this function for the rows of the test with the same name without the suffix.
    // The loop gives four rows for each page, eight in all: 300 comes down to 250, 50 goes up to
    // 75, and 95 must stay 95 and not snap to a neighbouring level.
    void theZoomIsClampedAndKeptBetweenLevels_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        for (bool editor : {true, false}) {
            const QByteArray page = editor ? "input area, " : "message pane, ";
            QTest::newRow(page + "above") << editor << 300 << 250;
            QTest::newRow(page + "below") << editor << 50 << 75;
            QTest::newRow(page + "between levels") << editor << 95 << 95;
            QTest::newRow(page + "a level") << editor << 125 << 125;
        }
    }

    // The branch stores the zoom in the config that belongs to the page and opens that page. The
    // base page pointer and the zoom widget then let one set of checks serve both.
    void theZoomIsClampedAndKeptBetweenLevels()
    {
        QFETCH(bool, editor);
        QFETCH(int, stored);
        QFETCH(int, shown);
        OptionsPagesFixture fixture;
        ZoomAndFontWidget* zoom = nullptr;
        OptionsPage* page = nullptr;
        if (editor) {
            TextMessageEditorConfig config;
            config.setZoomPercent(stored);
            config.saveTo(fixture.profile());
            auto* editorPage = fixture.open<TextMessageEditorOptionsPage>();
            page = editorPage;
            zoom = editorPage->zoomAndFontWidget();
        } else {
            TextMessagePaneConfig config;
            config.setZoomPercent(stored);
            config.saveTo(fixture.profile());
            auto* panePage = fixture.open<TextMessagePaneOptionsPage>();
            page = panePage;
            zoom = panePage->zoomAndFontWidget();
        }
        QCOMPARE(zoom->zoom(), shown);
        // Clamping on load must not count as an edit: a stored 300 shown as 250 leaves the page
        // unmarked.
        QVERIFY(!page->hasUnsavedChanges());
        // Saving without an edit still writes the shown value, so the stored 300 is replaced by
        // 250.
        page->save();
        QCOMPARE(editor ? TextMessageEditorConfig::getFrom(fixture.profile()).zoomPercent()
                        : TextMessagePaneConfig::getFrom(fixture.profile()).zoomPercent(),
                 shown);
    }

    void anEnterKeyValueOutOfRangeReadsAsTheFirst_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("above") << 7;
        QTest::newRow("negative") << -1;
    }

    // Both 7 and -1 must show as the first behavior, and saving then replaces the bad number with
    // 0, the stored form of that behavior.
    void anEnterKeyValueOutOfRangeReadsAsTheFirst()
    {
        QFETCH(int, stored);
        OptionsPagesFixture fixture;
        TextMessageEditorConfig config;
        config.setEnterKeyBehavior(stored);
        config.saveTo(fixture.profile());
        auto* page = fixture.open<TextMessageEditorOptionsPage>();
        QCOMPARE(page->enterKeyBehaviorWidget()->value(),
                 EnterKeyBehavior(EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter));
        page->save();
        QCOMPARE(TextMessageEditorConfig::getFrom(fixture.profile()).enterKeyBehavior(), 0);
    }

    // Radio buttons exclude each other within a group, so the alignment pair and the preview pair
    // need separate groups; in a shared one, choosing an alignment would clear the preview choice.
    void theRadioPairsOfTheMessagePaneAreApart()
    {
        OptionsPagesFixture fixture;
        auto* page = fixture.open<TextMessagePaneOptionsPage>();
        QVERIFY(page->leftAlignedRadio()->isChecked());
        QVERIFY(page->showPreviewsRadio()->isChecked());
        // Checking the button that is already checked changes nothing, so the page must stay
        // unmarked.
        page->leftAlignedRadio()->setChecked(true);
        QVERIFY(!page->hasUnsavedChanges());
        page->leftRightAlignedRadio()->setChecked(true);
        QVERIFY(page->hasUnsavedChanges());
        QVERIFY(!page->leftAlignedRadio()->isChecked());
        QVERIFY(page->showPreviewsRadio()->isChecked());
    }
};

OC_TEST_MAIN(TestProfilePages)
#include "tst_ProfilePages.moc"
