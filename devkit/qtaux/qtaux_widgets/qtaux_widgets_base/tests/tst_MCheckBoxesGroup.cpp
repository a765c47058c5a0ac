/*
 * Checks how MCheckBoxesGroup ties check boxes together: exclusive checking, the checkBoxClicked
 * and checkBoxToggled signals it passes on, and membership as boxes are added, moved or deleted.
 * The tests share GroupFixture, whose window owns three boxes, and attach a group that has no
 * parent. A group on the stack is declared after the fixture and so is destroyed before the boxes;
 * the last test covers both kinds of deletion explicitly.
 */
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"

#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_mcheck_boxes_group_cpp {

struct GroupFixture
{
    QWidget window;
    // Plain pointers; the window owns the boxes. A test that deletes a box must take it out of
    // this list as well.
    QList<MCheckBox*> boxes;

    GroupFixture()
    {
        window.resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            // Boxes are created before window.show(), so they appear along with the window and
            // need no show() of their own.
            boxes.append(new MCheckBox(QStringLiteral("Option %1").arg(i), &window));
            boxes.last()->setGeometry(0, 40 * i, 200, 30);
        }
        window.show();
    }
};

// Turns the spied arguments into pairs of box and new state, in the order they were emitted, so a
// test can compare which box changed and also which changed first.
QList<QPair<MCheckBox*, bool>> toggles(const QSignalSpy& spy)
{
    QList<QPair<MCheckBox*, bool>> result;
    for (const QList<QVariant>& args : spy)
        result.append({args.at(0).value<MCheckBox*>(), args.at(1).toBool()});
    return result;
}

} // namespace tst_mcheck_boxes_group_cpp

using tst_mcheck_boxes_group_cpp::GroupFixture;

class TestMCheckBoxesGroup : public QObject
{
    Q_OBJECT

private slots:
    void exclusiveByProgramAndClick();
    void checkedMemberCannotBeUnchecked();
    void nonExclusiveOnlyReports();
    void addingMembers();
    void setExclusiveChangesNothingAtOnce();
    void membersAndGroupGoing();
};

void TestMCheckBoxesGroup::exclusiveByProgramAndClick()
{
    GroupFixture f;
    MCheckBoxesGroup group(f.boxes, nullptr);
    QSignalSpy toggled(&group, &MCheckBoxesGroup::checkBoxToggled);
    f.boxes[0]->setChecked(true);
    QCOMPARE(group.checkedCheckBox(), f.boxes[0]);
    toggled.clear();
    f.boxes[2]->setChecked(true);
    using Toggles = QList<QPair<MCheckBox*, bool>>;
    // The order matters: the newly checked box reports first, then the one it pushes out. Someone
    // listening to the group therefore briefly sees two checked members but never none.
    QCOMPARE(tst_mcheck_boxes_group_cpp::toggles(toggled), Toggles({{f.boxes[2], true}, {f.boxes[0], false}}));
    toggled.clear();
    QSignalSpy clicked(&group, &MCheckBoxesGroup::checkBoxClicked);
    widget_test_util::click(f.boxes[1]);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(tst_mcheck_boxes_group_cpp::toggles(toggled), Toggles({{f.boxes[1], true}, {f.boxes[2], false}}));
    QCOMPARE(group.checkedCheckBox(), f.boxes[1]);
}

void TestMCheckBoxesGroup::checkedMemberCannotBeUnchecked()
{
    GroupFixture f;
    MCheckBoxesGroup group(f.boxes, nullptr);
    f.boxes[1]->setChecked(true);
    QSignalSpy toggled(&group, &MCheckBoxesGroup::checkBoxToggled);
    QSignalSpy clicked(&group, &MCheckBoxesGroup::checkBoxClicked);
    // Three ways to uncheck the current member: by setter, by toggle() and by click. An exclusive
    // group refuses all of them.
    f.boxes[1]->setChecked(false);
    f.boxes[1]->toggle();
    widget_test_util::click(f.boxes[1]);
    QVERIFY(f.boxes[1]->isChecked());
    QCOMPARE(toggled.count(), 0);
    // The click is still reported although it changes no state, so code listening for clicks hears
    // about a press on the current choice.
    QCOMPARE(clicked.count(), 1);
}

void TestMCheckBoxesGroup::nonExclusiveOnlyReports()
{
    GroupFixture f;
    MCheckBoxesGroup group(f.boxes, nullptr);
    group.setExclusive(false);
    // Both lambdas append to one list, which records how the two signals interleave. For each
    // click, clicked comes before toggled, so three clicks leave six entries.
    QStringList order;
    connect(&group, &MCheckBoxesGroup::checkBoxClicked, this, [&] { order << "clicked"; });
    connect(&group, &MCheckBoxesGroup::checkBoxToggled, this, [&] { order << "toggled"; });
    widget_test_util::click(f.boxes[0]);
    widget_test_util::click(f.boxes[1]);
    QVERIFY(f.boxes[0]->isChecked() && f.boxes[1]->isChecked());
    widget_test_util::click(f.boxes[0]);
    QVERIFY(!f.boxes[0]->isChecked());
    QCOMPARE(order, QStringList({"clicked", "toggled", "clicked", "toggled", "clicked", "toggled"}));
}

void TestMCheckBoxesGroup::addingMembers()
{
    GroupFixture f;
    MCheckBoxesGroup group(nullptr);
    f.boxes[0]->setChecked(true);
    group.addCheckBox(f.boxes[0]);
    // Adding a member twice must leave a single entry.
    group.addCheckBox(f.boxes[0]);
    QCOMPARE(group.checkBoxes().size(), 1);
    group.addCheckBox(f.boxes[1]); // unchecked: nothing changes
    QVERIFY(f.boxes[0]->isChecked());
    f.boxes[2]->setChecked(true);
    group.addCheckBox(f.boxes[2]); // a checked newcomer wins
    QVERIFY(!f.boxes[0]->isChecked());
    QVERIFY(f.boxes[2]->isChecked());

    MCheckBoxesGroup other(nullptr);
    // A box belongs to one group at a time: joining the second takes it out of the first, which
    // keeps its other members in their order.
    other.addCheckBox(f.boxes[2]);
    QCOMPARE(group.checkBoxes(), QList<MCheckBox*>({f.boxes[0], f.boxes[1]}));
    QCOMPARE(f.boxes[2]->group(), &other);
    QSignalSpy toggled(&group, &MCheckBoxesGroup::checkBoxToggled);
    f.boxes[2]->setChecked(false);
    QCOMPARE(toggled.count(), 0); // no longer connected to the first group
    group.removeCheckBox(f.boxes[2]); // not a member: left alone
    QCOMPARE(f.boxes[2]->group(), &other);
}

void TestMCheckBoxesGroup::setExclusiveChangesNothingAtOnce()
{
    GroupFixture f;
    MCheckBoxesGroup group(f.boxes, nullptr);
    group.setExclusive(false);
    f.boxes[0]->setChecked(true);
    f.boxes[1]->setChecked(true);
    group.setExclusive(true);
    QVERIFY(f.boxes[0]->isChecked() && f.boxes[1]->isChecked());
    // With two members checked, the first in member order is returned.
    QCOMPARE(group.checkedCheckBox(), f.boxes[0]);
    // Checking a third clears every other checked member, not just the one checkedCheckBox()
    // returns.
    f.boxes[2]->setChecked(true);
    QVERIFY(!f.boxes[0]->isChecked() && !f.boxes[1]->isChecked());
}

void TestMCheckBoxesGroup::membersAndGroupGoing()
{
    GroupFixture f;
    auto* group = new MCheckBoxesGroup(f.boxes, nullptr);
    // Null while no member is checked.
    QCOMPARE(group->checkedCheckBox(), nullptr);
    // takeAt drops the pointer from the fixture's list before the delete. The group has to notice
    // the deletion by itself and go from three members to two.
    delete f.boxes.takeAt(1);
    QCOMPARE(group->checkBoxes().size(), 2);
    f.boxes[0]->setChecked(true);
    // The boxes outlive the group here, so they must not keep a pointer to it.
    delete group;
    QVERIFY(!f.boxes[0]->group());
    f.boxes[0]->setChecked(false); // an ungrouped check box again
    QVERIFY(!f.boxes[0]->isChecked());
}

OC_TEST_MAIN(TestMCheckBoxesGroup)
#include "tst_MCheckBoxesGroup.moc"
