/*
 * Coordinates the checked state of its member boxes. A click is first announced by checkBoxClicked
 * and then passed to setChecked, which checks the new box before unchecking the others. Each
 * member's toggled signal comes back through onMemberToggled and leaves as checkBoxToggled.
 * Receivers may delete or move boxes, or delete the group, so guarded pointers are tested after
 * signals. The member list itself holds plain pointers, which onMemberDestroyed removes.
 */
#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

MCheckBoxesGroup::MCheckBoxesGroup(QObject* parent)
    : QObject(parent)
{
}

MCheckBoxesGroup::MCheckBoxesGroup(const QList<MCheckBox*>& checkBoxes, QObject* parent)
    : QObject(parent)
{
    // If several boxes arrive checked, the last of them stays checked, because adding it unchecks
    // the earlier ones.
    for (MCheckBox* box : checkBoxes)
        addCheckBox(box);
}

MCheckBox* MCheckBoxesGroup::checkedCheckBox() const
{
    // A non-exclusive group may have several checked members; the one added first is returned.
    for (MCheckBox* box : m_checkBoxes) {
        if (box->isChecked())
            return box;
    }
    return nullptr;
}

void MCheckBoxesGroup::addCheckBox(MCheckBox* checkBox)
{
    if (checkBox->m_group == this)
        return;
    if (checkBox->m_group)
        checkBox->m_group->removeCheckBox(checkBox);
    // Set before the unchecking, so that the test afterwards can tell whether a receiver moved the
    // box. The contains test there prevents a second entry and doubled connections.
    checkBox->m_group = this;
    if (m_isExclusive && checkBox->isChecked()) {
        const QPointer<MCheckBoxesGroup> self(this);
        const QPointer<MCheckBox> box(checkBox);
        uncheckMembers(guardedMembers(), box, false);
        // The receivers may have deleted the box or the group, or put the
        // box elsewhere.
        if (!self || !box || box->m_group != this || m_checkBoxes.contains(box))
            return;
    }
    m_checkBoxes.append(checkBox);
    connect(checkBox, &MCheckBox::toggled, this, &MCheckBoxesGroup::onMemberToggled);
    connect(checkBox, &QObject::destroyed, this, &MCheckBoxesGroup::onMemberDestroyed);
}

void MCheckBoxesGroup::removeCheckBox(MCheckBox* checkBox)
{
    if (checkBox->m_group != this)
        return;
    checkBox->m_group = nullptr;
    disconnect(checkBox, nullptr, this, nullptr);
    m_checkBoxes.removeAll(checkBox);
}

void MCheckBoxesGroup::setChecked(MCheckBox* checkBox, bool isChecked, bool isAnimationEnabled)
{
    if (isChecked == checkBox->isChecked())
        return;
    // A click on the checked member of an exclusive group therefore emits checkBoxClicked and
    // changes nothing.
    if (m_isExclusive && !isChecked)
        return;
    const QPointer<MCheckBoxesGroup> self(this);
    const QPointer<MCheckBox> box(checkBox);
    // For a moment two members are checked: with A checked and added before B, checkedCheckBox()
    // still returns A while B's toggled(true) is delivered.
    checkBox->applyChecked(isChecked, isAnimationEnabled);
    if (!self || !m_isExclusive)
        return;
    uncheckMembers(guardedMembers(), box, isAnimationEnabled);
}

void MCheckBoxesGroup::onCheckBoxClicked(MCheckBox* checkBox)
{
    const QPointer<MCheckBoxesGroup> self(this);
    const QPointer<MCheckBox> box(checkBox);
    emit checkBoxClicked(checkBox);
    // A receiver may have deleted the box or the group, or taken the box out.
    if (!self || !box || box->m_group != this)
        return;
    // The state is read after the signal, so the click flips whatever state the receivers left.
    setChecked(box, !box->isChecked(), true);
}

QList<QPointer<MCheckBox>> MCheckBoxesGroup::guardedMembers() const
{
    QList<QPointer<MCheckBox>> members;
    members.reserve(m_checkBoxes.size());
    for (MCheckBox* member : m_checkBoxes)
        members.append(member);
    return members;
}

void MCheckBoxesGroup::uncheckMembers(const QList<QPointer<MCheckBox>>& members, const QPointer<MCheckBox>& kept,
                                      bool isAnimationEnabled)
{
    // Each toggled receiver may delete boxes or the group, or add and remove
    // members: only boxes that are still there and still members are
    // unchecked.
    const QPointer<MCheckBoxesGroup> self(this);
    for (const QPointer<MCheckBox>& member : members) {
        if (!self)
            return;
        if (member && member != kept && member->m_group == this && member->isChecked())
            member->applyChecked(false, isAnimationEnabled);
    }
}

void MCheckBoxesGroup::onMemberToggled(bool isChecked)
{
    // sender() is set only during a signal delivery, so this must not be called directly.
    if (auto* box = qobject_cast<MCheckBox*>(sender()))
        emit checkBoxToggled(box, isChecked);
}

void MCheckBoxesGroup::onMemberDestroyed(QObject* object)
{
    // By the time destroyed is emitted the MCheckBox part is gone, so the addresses are compared
    // and no member of the box is used.
    m_checkBoxes.removeIf([object](MCheckBox* box) { return static_cast<QObject*>(box) == object; });
}
