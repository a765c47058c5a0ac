/*
 * Tests the row widget that presents a QAction: each test puts a row over an action, changes or
 * clicks it, and reads back the row's icon, label, tool tip or enabled state. Clicks are direct
 * calls of onClicked(), so neither mouse events nor a visible window are needed for them. The
 * tests pin the order within a click: MAction::clicked, which may cancel, then
 * beforeActionTrigger, then the action's triggered signal. They also cover receivers that delete
 * the row or the action midway.
 */
#include "qtaux_widgets_middle/action_widget/impl/ActionWidget.h"
#include "qtaux_widgets_middle/action_widget/impl/ActionWidgetParts.h"

#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include "PlainTips.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// QTest runs each private slot as a test, except that a slot ending in _data supplies the data
// rows for its namesake.
class TestActionWidget : public QObject
{
    Q_OBJECT

private slots:
    void separatorRow();
    void iconPlace();
    void checkableShowsRadioFigure();
    void cancelledClick();
    void clickTriggersAfterSignal();
    void disabledAction();
    void deletedActionRemovesRow();
    void mnemonicGetsToolTip();
    void toolTipShowsTheTextAsTyped_data();
    void toolTipShowsTheTextAsTyped();
    void receiversChangingTheRow_data();
    void receiversChangingTheRow();
    void destructiveTextIsRed();
};

void TestActionWidget::separatorRow()
{
    // Declared first so that it is destroyed last: the action and the row on the stack are its
    // children, and it would otherwise try to delete them itself.
    QWidget host;
    QAction action(&host);
    action.setSeparator(true);
    ActionWidget row(&action, &host);
    host.show();
    // Scaled through the row's own DpiInfo, so the check does not depend on the display scaling.
    QCOMPARE(row.height(), DpiInfo(&row).scaledY(4));
    QVERIFY(!row.isEnabled());
    QVERIFY(row.icon()->isHidden());
    QVERIFY(row.label()->isHidden());
    QVERIFY(!row.layout());
}

// A row without an icon keeps the icon's place until its content is centred; a row with an icon
// keeps it when centred too.
void TestActionWidget::iconPlace()
{
    QWidget host;
    QAction action(QStringLiteral("Plain"), &host);
    auto* row = new ActionWidget(&action, &host);
    host.show();
    QVERIFY(!row->icon()->isHidden());
    QCOMPARE(row->icon()->minimumSize(), QSize(16, 16));
    row->setContentAlignment(Qt::AlignCenter);
    QVERIFY(row->icon()->isHidden());
    MAction withIcon(Glyphs::copyText(), QStringLiteral("Copy"), &host);
    auto* iconRow = new ActionWidget(&withIcon, &host);
    iconRow->setContentAlignment(Qt::AlignCenter);
    QVERIFY(!iconRow->icon()->isHidden());
}

void TestActionWidget::checkableShowsRadioFigure()
{
    QWidget host;
    QAction action(QStringLiteral("Option"), &host);
    action.setCheckable(true);
    auto* row = new ActionWidget(&action, &host);
    host.show();
    // A copy, so it still holds the old picture after the click redraws the icon.
    const QImage unchecked = row->icon()->image();
    QVERIFY(!unchecked.isNull());
    row->onClicked();
    QVERIFY(action.isChecked());
    QVERIFY(row->icon()->image() != unchecked);
}

// A receiver cancels by writing true through the pointer, which must stop both beforeActionTrigger
// and the trigger itself.
void TestActionWidget::cancelledClick()
{
    QWidget host;
    MAction action(QStringLiteral("Delete"), &host);
    connect(&action, &MAction::clicked, this, [](bool* cancel) { *cancel = true; });
    ActionWidget row(&action, &host);
    QSignalSpy before(&row, &ActionWidget::beforeActionTrigger);
    QSignalSpy triggered(&action, &QAction::triggered);
    row.onClicked();
    QCOMPARE(before.size(), 0);
    QCOMPARE(triggered.size(), 0);
}

void TestActionWidget::clickTriggersAfterSignal()
{
    QWidget host;
    QAction action(QStringLiteral("Open"), &host);
    ActionWidget row(&action, &host);
    // Both receivers append to one list, so the comparison checks the order and that each ran
    // exactly once.
    QStringList order;
    connect(&row, &ActionWidget::beforeActionTrigger, this, [&] { order << QStringLiteral("before"); });
    connect(&action, &QAction::triggered, this, [&] { order << QStringLiteral("triggered"); });
    row.onClicked();
    QCOMPARE(order, QStringList() << QStringLiteral("before") << QStringLiteral("triggered"));
}

void TestActionWidget::disabledAction()
{
    QWidget host;
    QAction action(QStringLiteral("Open"), &host);
    ActionWidget row(&action, &host);
    QSignalSpy triggered(&action, &QAction::triggered);
    // Disabled after the row was built, so the row has to follow the change and not just read the
    // state once.
    action.setEnabled(false);
    QVERIFY(!row.isEnabled());
    // While disabled, the label has no colour of its own and goes by contrast level 5; enabling
    // brings back the palette's text colour.
    QCOMPARE(row.label()->textContrastLevel(), 5);
    QVERIFY(!row.label()->textColor().isValid());
    row.onClicked();
    QCOMPARE(triggered.size(), 0);
    action.setEnabled(true);
    QVERIFY(row.isEnabled());
    QCOMPARE(row.label()->textColor(), MPalette::fromObject(&row)->qPalette().color(QPalette::Text));
}

void TestActionWidget::deletedActionRemovesRow()
{
    QWidget host;
    auto* action = new QAction(QStringLiteral("Gone"), &host);
    // On the heap and watched by a QPointer, because the row deletes itself.
    QPointer<ActionWidget> row = new ActionWidget(action, &host);
    delete action;
    // The row outlives its action for a while, so calls made in between must cope with a null
    // action.
    QVERIFY(row);
    QVERIFY(!row->action());
    row->onClicked();
    row->adjust();
    // Runs the event loop until the row's deferred deletion has happened.
    QTRY_VERIFY(!row);
}

// The tip appears where it differs from the text: \"&Save\" gives \"Save\", while plain \"Save\"
// gives none.
void TestActionWidget::mnemonicGetsToolTip()
{
    QWidget host;
    QAction action(QStringLiteral("&Save"), &host);
    ActionWidget row(&action, &host);
    QCOMPARE(row.toolTip(), QStringLiteral("Save"));
    QAction plain(QStringLiteral("Save"), &host);
    ActionWidget plainRow(&plain, &host);
    QCOMPARE(plainRow.toolTip(), QString());
}

void TestActionWidget::toolTipShowsTheTextAsTyped_data()
{
    plain_tips::addOutsideTextRows();
}

// A sound device's name with an ellipsis: Qt's automatic tip drops it and so
// differs from the text, and the row shows that tip as typed.
void TestActionWidget::toolTipShowsTheTextAsTyped()
{
    QFETCH(QString, text);
    QWidget host;
    QAction action(text + QStringLiteral("..."), &host);
    ActionWidget row(&action, &host);
    // Makes sure that Qt's tip really differs from the text, without which the row would have no
    // reason to show one.
    QVERIFY(action.toolTip() != action.text());
    QVERIFY2(plain_tips::showsAsTyped(row.toolTip(), action.toolTip()),
             plain_tips::describe(row.toolTip(), action.toolTip()).constData());
}

void TestActionWidget::receiversChangingTheRow_data()
{
    QTest::addColumn<QString>("signal");
    // The start of the text names what to delete, and a \"cancel\" at its end also cancels the
    // trigger.
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<int>("triggers");
    QTest::newRow("clicked: delete the row") << "clicked"
                                             << "row" << 1;
    QTest::newRow("clicked: delete the row and cancel") << "clicked"
                                                        << "row, cancel" << 0;
    QTest::newRow("clicked: delete the action") << "clicked"
                                                << "action" << 0;
    // A menu that hides before the trigger may take its rows with it.
    QTest::newRow("before trigger: delete the row") << "before"
                                                    << "row" << 1;
}

// Receivers that delete the row or its action while the row handles a
// click: the action runs unless cancelled, only while it is there, and the row touches
// nothing of itself once it is gone.
void TestActionWidget::receiversChangingTheRow()
{
    QFETCH(QString, signal);
    QFETCH(QString, deleted);
    QFETCH(int, triggers);
    QWidget host;
    QPointer<MAction> action = new MAction(QStringLiteral("Open"), &host);
    QPointer<ActionWidget> row = new ActionWidget(action, &host);
    int triggered = 0;
    // The host is the context object, so the count goes on after the row is deleted.
    connect(action, &QAction::triggered, &host, [&triggered] { ++triggered; });
    const auto remove = [&] {
        if (deleted.startsWith(QLatin1String("row")))
            delete row;
        else
            delete action;
    };
    if (signal == QLatin1String("clicked"))
        connect(action, &MAction::clicked, &host, [&](bool* cancelTrigger) {
            // The cancel flag is written after the deletion, so it must not live inside the row.
            remove();
            *cancelTrigger = deleted.endsWith(QLatin1String("cancel"));
        });
    else
        connect(row, &ActionWidget::beforeActionTrigger, &host, remove);
    row->onClicked();
    QCOMPARE(triggered, triggers);
    // Confirms that the receiver ran and deleted its target; the trigger count alone would not
    // show that.
    QVERIFY(deleted.startsWith(QLatin1String("row")) ? row.isNull() : action.isNull());
}

void TestActionWidget::destructiveTextIsRed()
{
    QWidget host;
    MPalette palette;
    // Attached to the host, from where the row below has to pick it up.
    MPalette::attach(&palette, &host);
    MAction action(QStringLiteral("Delete"), &host);
    action.setDestructive(true);
    ActionWidget row(&action, &host);
    QCOMPARE(row.label()->textColor(), QColor(0xD0, 0, 0));
    // Rebuilding the palette must reach the existing row: its red goes from 0xD0 to 0xFF.
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QCOMPARE(row.label()->textColor(), QColor(0xFF, 0, 0));
}

OC_TEST_MAIN(TestActionWidget)

#include "tst_ActionWidget.moc"
