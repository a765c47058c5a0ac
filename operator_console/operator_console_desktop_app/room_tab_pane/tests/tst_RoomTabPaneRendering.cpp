#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/AcceptCallButton.h"
#include "room_tab_pane/impl/Actions.h"
#include "room_tab_pane/impl/LeaveAllRoomsConfirmationMessageBox.h"
#include "room_tab_pane/impl/RoomTabsSectionHeaderSwitch.h"

#include "OcTest.h"
#include "Screenshots.h"

#include "tool_widget/ToolWidget.h"
#include "tool_widget/ToolWidgetKey.h"

#include "MStyle.h"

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
    }

    static void save(QWidget* widget, const QString& name, bool dark)
    {
        const QImage image = widget->grab().toImage();
        QVERIFY(image.save(Screenshots::pngPath("room_tab_pane_" + name + (dark ? "_dark" : "_light"))));
    }

private slots:
    void initTestCase()
    {
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            QApplication::setStyle(MStyle::create(QApplication::style()));
    }

    void rendering_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void rendering()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        dark ? palette.buildDark(QColor(0x80, 0x80, 0x80)) : palette.buildLight(QColor(0x80, 0x80, 0x80));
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
};

OC_TEST_MAIN(TestRoomTabPaneRendering)

#include "tst_RoomTabPaneRendering.moc"
