#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"

#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_handlers_changing_the_kit_cpp {

// What a receiver does to the kit while the kit is still emitting.
enum class Change
{
    DeleteSender, // deletes the widget that emits (or the group)
    DeleteSenderAndCancel, // deletes the button and cancels its action's trigger
    ReplaceAction, // gives the button another action
    RemoveAction, // takes the button's action away
    AddWidgets, // adds widgets to the page or boxes to the group
    RemoveMember, // deletes a box of the page or takes one out of the group
    DeleteGroup, // deletes the group
};

// Many additions: the list under the loop must grow past its room.
constexpr int kAdded = 64;

// Four boxes on a page; the middle two are checked at once (a mode switch
// and a non-exclusive spell keep them so), so that one change unchecks both,
// and a list that shifts under the loop skips the second.
struct TwoCheckedPage
{
    QWidget page;
    QList<QPointer<MCheckBox>> boxes;

    explicit TwoCheckedPage(MCheckBox::Mode mode)
    {
        page.resize(300, 200);
        for (int i = 0; i < 4; ++i) {
            auto* box = new MCheckBox(MCheckBox::CheckBox, QStringLiteral("Option %1").arg(i), &page);
            box->setGeometry(0, 40 * i, 200, 30);
            boxes.append(box);
        }
        boxes[1]->setChecked(true);
        boxes[2]->setChecked(true);
        for (const QPointer<MCheckBox>& box : std::as_const(boxes))
            box->setMode(mode);
        page.show();
    }
};

} // namespace tst_handlers_changing_the_kit_cpp

using tst_handlers_changing_the_kit_cpp::Change;
using tst_handlers_changing_the_kit_cpp::kAdded;
using tst_handlers_changing_the_kit_cpp::TwoCheckedPage;

Q_DECLARE_METATYPE(tst_handlers_changing_the_kit_cpp::Change)

// Receivers of the kit's signals that delete, replace, add or remove parts
// of the kit while it emits: the kit acts on what is still there, never on
// what went, and never skips what stayed.
class TestHandlersChangingTheKit : public QObject
{
    Q_OBJECT

private slots:
    void buttonReceivers_data();
    void buttonReceivers();
    void followingItsOwnActionAgainKeepsIt();
    void radioReceivers_data();
    void radioReceivers();
    void groupReceivers_data();
    void groupReceivers();
};

void TestHandlersChangingTheKit::buttonReceivers_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("isActionOwned");
    QTest::addColumn<bool>("onPress");
    QTest::addColumn<int>("clickedActionTriggers");

    QTest::newRow("clicked: delete the button") << Change::DeleteSender << false << false << 1;
    QTest::newRow("clicked: delete the button and cancel") << Change::DeleteSenderAndCancel << false << false << 0;
    QTest::newRow("clicked: delete the button that owns the action") << Change::DeleteSender << true << false << 0;
    QTest::newRow("clicked: give it another action") << Change::ReplaceAction << false << false << 1;
    QTest::newRow("clicked: give it another action, its own deleted") << Change::ReplaceAction << true << false << 0;
    QTest::newRow("clicked: take its action away") << Change::RemoveAction << false << false << 1;
    QTest::newRow("pressed: delete the button") << Change::DeleteSender << false << true << 0;
}

// The action clicked is the one that runs, once, unless a receiver cancels
// it, also when a receiver deleted the button that was clicked.
void TestHandlersChangingTheKit::buttonReceivers()
{
    QFETCH(Change, change);
    QFETCH(bool, isActionOwned);
    QFETCH(bool, onPress);
    QFETCH(int, clickedActionTriggers);

    QWidget window;
    window.resize(200, 100);
    QPointer<MButton> button = new MButton(&window);
    auto* clicked = new MAction(QStringLiteral("Clicked"), isActionOwned ? static_cast<QObject*>(button.data()) : &window);
    auto* other = new MAction(QStringLiteral("Other"), &window);
    button->setAction(clicked, true);
    button->resize(100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clickedTriggered = 0;
    connect(clicked, &QAction::triggered, &window, [&clickedTriggered] { ++clickedTriggered; });
    QSignalSpy otherTriggered(other, &QAction::triggered);

    const auto act = [&](bool* cancelTrigger = nullptr) {
        switch (change) {
        case Change::DeleteSender:
            delete button;
            break;
        case Change::DeleteSenderAndCancel:
            delete button;
            *cancelTrigger = true;
            break;
        case Change::ReplaceAction:
            button->setAction(other, true);
            break;
        case Change::RemoveAction:
            button->resetAction();
            break;
        default:
            QFAIL("not a change of a button");
        }
    };
    if (onPress)
        connect(button, &QAbstractButton::pressed, &window, [&act] { act(); });
    else
        connect(clicked, &MAction::clicked, &window, act);

    widget_test_util::deliveredClick(button);
    QCOMPARE(clickedTriggered, clickedActionTriggers);
    QCOMPARE(otherTriggered.count(), 0);
    if (change == Change::DeleteSender || change == Change::DeleteSenderAndCancel)
        QVERIFY(button.isNull());
    if (change == Change::ReplaceAction) {
        QCOMPARE(button->action(), other);
        widget_test_util::deliveredClick(button);
        QCOMPARE(otherTriggered.count(), 1);
        QCOMPARE(clickedTriggered, clickedActionTriggers);
    }
}

void TestHandlersChangingTheKit::followingItsOwnActionAgainKeepsIt()
{
    QWidget window;
    auto* button = new MButton(&window);
    window.show();
    QPointer<MAction> action = new MAction(QStringLiteral("Own"), button);
    button->setAction(action, false);
    button->setAction(action, true);
    QVERIFY(!action.isNull());
    QCOMPARE(button->action(), action.data());
    QCOMPARE(button->text(), QStringLiteral("Own"));
    action->setEnabled(false);
    QVERIFY(!button->isEnabled());
    QSignalSpy triggered(action.data(), &QAction::triggered);
    action->setEnabled(true);
    button->click();
    QCOMPARE(triggered.count(), 1);
}

void TestHandlersChangingTheKit::radioReceivers_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("othersUnchecked");

    // The box that is checked now deletes itself: nothing is left to make
    // the others give way to.
    QTest::newRow("checked box's receiver deletes it") << Change::DeleteSender << false;
    QTest::newRow("unchecked box's receiver adds widgets to the page") << Change::AddWidgets << true;
    QTest::newRow("unchecked box's receiver deletes it") << Change::RemoveMember << true;
}

// Ungrouped radio buttons of one page: a receiver of a box's toggled changes
// the page while the rule walks it.
void TestHandlersChangingTheKit::radioReceivers()
{
    QFETCH(Change, change);
    QFETCH(bool, othersUnchecked);

    TwoCheckedPage f(MCheckBox::RadioButton);
    QPointer<MCheckBox> checked = f.boxes[3];
    QPointer<MCheckBox> firstChecked = f.boxes[1];
    if (change == Change::DeleteSender) {
        connect(checked, &MCheckBox::toggled, &f.page, [&checked](bool on) {
            if (on)
                delete checked;
        });
    } else {
        connect(firstChecked, &MCheckBox::toggled, &f.page, [&](bool on) {
            if (on)
                return;
            if (change == Change::AddWidgets) {
                for (int i = 0; i < kAdded; ++i)
                    new QWidget(&f.page);
            } else {
                delete firstChecked;
            }
        });
    }

    checked->setChecked(true);

    if (change == Change::DeleteSender) {
        QVERIFY(checked.isNull());
    } else {
        QVERIFY(checked->isChecked());
        QCOMPARE(f.boxes[0]->isChecked(), false);
    }
    QCOMPARE(!f.boxes[2]->isChecked(), othersUnchecked);
    if (change == Change::RemoveMember)
        QVERIFY(firstChecked.isNull());
    else
        QCOMPARE(!firstChecked->isChecked(), othersUnchecked);
}

void TestHandlersChangingTheKit::groupReceivers_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("firstUnchecked");
    QTest::addColumn<bool>("secondUnchecked");

    QTest::newRow("checked by program: receiver adds boxes") << Change::AddWidgets << "program" << true << true;
    QTest::newRow("checked by program: receiver takes a member out") << Change::RemoveMember << "program" << true << true;
    // Deleted while the first member gave way: the second stays as it is.
    QTest::newRow("checked by program: receiver deletes the group") << Change::DeleteGroup << "program" << true << false;
    QTest::newRow("checked box joins: receiver adds boxes") << Change::AddWidgets << "join" << true << true;
    QTest::newRow("clicked: receiver deletes the clicked box") << Change::DeleteSender << "click" << false << false;
    QTest::newRow("clicked: receiver deletes the group") << Change::DeleteGroup << "click" << false << false;
}

// An exclusive group with two checked members: checking a third one
// unchecks both, whatever the receivers do to the group meanwhile.
void TestHandlersChangingTheKit::groupReceivers()
{
    QFETCH(Change, change);
    QFETCH(QString, how);
    QFETCH(bool, firstUnchecked);
    QFETCH(bool, secondUnchecked);

    TwoCheckedPage f(MCheckBox::CheckBox);
    QPointer<MCheckBoxesGroup> group = new MCheckBoxesGroup(&f.page);
    group->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        group->addCheckBox(f.boxes[i]);
    group->setExclusive(true);
    QPointer<MCheckBox> target = f.boxes[3];
    QPointer<MCheckBox> firstChecked = f.boxes[1];
    QList<MCheckBox*> added;

    const auto act = [&] {
        switch (change) {
        case Change::AddWidgets:
            for (int i = 0; i < kAdded; ++i) {
                added.append(new MCheckBox(&f.page));
                group->addCheckBox(added.last());
            }
            break;
        case Change::RemoveMember:
            group->removeCheckBox(firstChecked);
            break;
        case Change::DeleteGroup:
            delete group;
            break;
        case Change::DeleteSender:
            delete target;
            break;
        default:
            QFAIL("not a change of a group");
        }
    };
    if (how == QLatin1String("click")) {
        group->addCheckBox(target);
        if (change == Change::DeleteSender)
            connect(group, &MCheckBoxesGroup::checkBoxClicked, &f.page, act);
        else
            connect(group, &MCheckBoxesGroup::checkBoxToggled, &f.page, act);
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        widget_test_util::deliveredClick(target);
    } else {
        connect(firstChecked, &MCheckBox::toggled, &f.page, [&](bool on) {
            if (!on)
                act();
        });
        if (how == QLatin1String("join")) {
            target->setChecked(true);
            group->addCheckBox(target);
        } else {
            group->addCheckBox(target);
            target->setChecked(true);
        }
    }

    if (change == Change::DeleteSender)
        QVERIFY(target.isNull());
    else
        QVERIFY(target->isChecked());
    if (change == Change::DeleteGroup)
        QVERIFY(group.isNull());
    QCOMPARE(!f.boxes[1]->isChecked(), firstUnchecked);
    QCOMPARE(!f.boxes[2]->isChecked(), secondUnchecked);
    if (group) {
        QCOMPARE(group->checkBoxes().contains(firstChecked.data()), change != Change::RemoveMember);
        QCOMPARE(group->checkBoxes().size(), 4 + added.size() - (change == Change::RemoveMember ? 1 : 0) - (change == Change::DeleteSender ? 1 : 0));
    }
}

OC_TEST_MAIN(TestHandlersChangingTheKit)
#include "tst_HandlersChangingTheKit.moc"
