#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

MCheckBoxesGroup::MCheckBoxesGroup(QObject* parent)
    : QObject(parent)
{
}

MCheckBoxesGroup::MCheckBoxesGroup(const QList<MCheckBox*>& checkBoxes, QObject* parent)
    : QObject(parent)
{
    for (MCheckBox* box : checkBoxes)
        addCheckBox(box);
}

MCheckBox* MCheckBoxesGroup::checkedCheckBox() const
{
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
    checkBox->m_group = this;
    if (m_isExclusive && checkBox->isChecked()) {
        for (MCheckBox* member : m_checkBoxes) {
            if (member->isChecked())
                member->applyChecked(false, false);
        }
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
    if (m_isExclusive && !isChecked)
        return;
    checkBox->applyChecked(isChecked, isAnimationEnabled);
    if (!m_isExclusive)
        return;
    for (MCheckBox* member : m_checkBoxes) {
        if (member != checkBox && member->isChecked())
            member->applyChecked(false, isAnimationEnabled);
    }
}

void MCheckBoxesGroup::onCheckBoxClicked(MCheckBox* checkBox)
{
    emit checkBoxClicked(checkBox);
    setChecked(checkBox, !checkBox->isChecked(), true);
}

void MCheckBoxesGroup::onMemberToggled(bool isChecked)
{
    if (auto* box = qobject_cast<MCheckBox*>(sender()))
        emit checkBoxToggled(box, isChecked);
}

void MCheckBoxesGroup::onMemberDestroyed(QObject* object)
{
    m_checkBoxes.removeIf([object](MCheckBox* box) { return static_cast<QObject*>(box) == object; });
}
