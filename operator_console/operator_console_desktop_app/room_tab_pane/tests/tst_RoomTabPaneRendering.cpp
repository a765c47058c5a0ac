#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/AcceptCallButton.h"
#include "room_tab_pane/impl/Actions.h"
#include "room_tab_pane/impl/LeaveAllRoomsConfirmationMessageBox.h"
#include "room_tab_pane/impl/LeaveRoomButton.h"
#include "room_tab_pane/impl/RoomTab.h"
#include "room_tab_pane/impl/RoomTabsSectionHeaderSwitch.h"

#include "ContrastRatio.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include "qtaux_mstyle/MStyle.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

// Pictures of the pane for a person to look at, light and dark.
class TestRoomTabPaneRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static void fill(PaneWindow& pane, bool withMonitored)
    {
        const qint64 noon = QDateTime(QDate(2026, 3, 4), QTime(12, 5)).toMSecsSinceEpoch();
        Room* current = pane.addRoom(1);
        pane.addMessage(current, noon, true, "I will check that for you right away.");
        pane.addRoom(2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        Room* busy = pane.addRoom(3);
        pane.addMessage(busy, noon + 60000, false, "Is the blue one still in stock?");
        pane.addMessage(busy, noon + 120000, false, "And in size M?");
        busy->setTypingNickNames("Ann");
        if (withMonitored) {
            Room* watched = pane.addRoom(4, RoomRelationType::Monitor);
            pane.addMessage(watched, noon + 180000, false, "Thanks, that helps.");
        }
        pane.viewContext()->setCurrentRoomId(1);
        // Typing news shows once the events of the turn are handled.
        QCoreApplication::processEvents();
    }

    static void save(QWidget* widget, const QString& name, bool dark)
    {
        const QImage image = widget->grab().toImage();
        QVERIFY(rendering::saveScreenshot(image, "room_tab_pane_" + name, dark));
    }

private slots:
    void initTestCase()
    {
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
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
        {
            PaneWindow single(false, defaultProfile(), &palette);
            fill(single, false);
            single.show();
            save(single.window(), "single", dark);
        }
        PaneWindow sections(true, defaultProfile(), &palette);
        fill(sections, true);
        sections.show();
        AcceptCallButtonBlinkStyle* blink = AcceptCallButtonBlinkStyle::instance();
        for (int phase = 0; phase < 2; ++phase) {
            if (blink->blinkState() != bool(phase))
                blink->blink();
            save(sections.window(), QString("sections_blink%1").arg(phase), dark);
        }
        sections.splitter()->monitorSectionWidget()->headerSwitch()->setChecked(false);
        save(sections.window(), "monitored_collapsed", dark);
        sections.splitter()->monitorSectionWidget()->headerSwitch()->setChecked(true);

        sections.window()->resize(420, 520);
        sections.pane()->shortcutActions()->closeAllChatsAction()->trigger();
        ToolWidget* tool = ToolWidget::find(ToolWidgetKey(Actions::closeAllConfirmationName(),
                                                          defaultProfile()->profileName()));
        QVERIFY(tool != nullptr);
        QTRY_VERIFY(tool->isVisible());
        auto* box = findWidget<LeaveAllRoomsConfirmationMessageBox>(tool);
        QTRY_VERIFY(box->isVisible() && tool->width() >= box->width());
        // Laid out at once with room for the question, not first at the
        // height of the buttons alone.
        QVERIFY(tool->height() >= box->sizeHint().height());
        // The scroll bars shown while the pane was smaller go once the
        // scroll area takes its final size.
        auto* area = tool->findChild<QScrollArea*>();
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
        save(tool->window(), "close_all", dark);
        delete tool;
    }

    void leaveButtonReads_data() { rendering_data(); }

    // The leave cross of a tab stands out from the tab as text does: its
    // strongest pixels reach 4.5:1 against the tab, or on the current tab
    // (light text on the highlight) the full contrast of its colour, so
    // that its strokes are drawn solid and not as faint antialiased lines.
    void leaveButtonReads()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        PaneWindow pane(false, defaultProfile(), &palette);
        fill(pane, false);
        pane.show();
        QTRY_VERIFY(pane.tab(3)->leaveRoomButton()->isVisible());
        const QImage image = pane.window()->grab().toImage();
        int bottom = 0;
        for (const qint64 roomId : {qint64(3), qint64(1)}) {
            LeaveRoomButton* button = pane.tab(roomId)->leaveRoomButton();
            QVERIFY(button->isVisible());
            const QRect rect(button->mapTo(pane.window(), QPoint(0, 0)), button->size());
            const QColor background = image.pixelColor(rect.topLeft());
            const QColor cross = button->buttonStyle()->textColor(button);
            const double wanted = std::min(4.5, contrast_ratio::ratio(cross, background)) - 0.05;
            const double reached = contrast_ratio::strongestInArea(image, rect, background);
            QVERIFY2(reached >= wanted, qPrintable(QStringLiteral("room %1: %2:1, wanted %3:1").arg(roomId).arg(reached, 0, 'f', 2).arg(wanted, 0, 'f', 2)));
            bottom = std::max(bottom, pane.tab(roomId)->mapTo(pane.window(), QPoint(0, pane.tab(roomId)->height())).y());
        }
        // The tabs, enlarged for a person to look at.
        const QImage tabs = image.copy(QRect(0, 0, image.width(), bottom));
        QVERIFY(tabs.scaled(tabs.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(Screenshots::pngPath(QStringLiteral("room_tab_leave_button_") + (dark ? "dark" : "light"))));
    }
};

OC_TEST_MAIN(TestRoomTabPaneRendering)

#include "tst_RoomTabPaneRendering.moc"
