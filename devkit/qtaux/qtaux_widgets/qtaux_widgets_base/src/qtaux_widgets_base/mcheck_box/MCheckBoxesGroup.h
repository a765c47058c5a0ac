#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class MCheckBox;

// Ties MCheckBoxes together: once a box belongs to the group, the group
// decides every change of its state. An exclusive group (the default) keeps
// at most one member checked and never lets its checked member be unchecked
// directly; a non-exclusive group only reports.
class MCheckBoxesGroup : public QObject
{
    Q_OBJECT

public:
    explicit MCheckBoxesGroup(QObject* parent = nullptr);
    MCheckBoxesGroup(const QList<MCheckBox*>& checkBoxes, QObject* parent);

    QList<MCheckBox*> checkBoxes() const { return m_checkBoxes; }
    MCheckBox* checkedCheckBox() const;
    void addCheckBox(MCheckBox* checkBox);
    void removeCheckBox(MCheckBox* checkBox);

    bool isExclusive() const { return m_isExclusive; }
    void setExclusive(bool isExclusive) { m_isExclusive = isExclusive; }

    void setChecked(MCheckBox* checkBox, bool isChecked, bool isAnimationEnabled);
    void onCheckBoxClicked(MCheckBox* checkBox);

signals:
    void checkBoxClicked(MCheckBox* checkBox);
    void checkBoxToggled(MCheckBox* checkBox, bool isChecked);

private:
    void onMemberToggled(bool isChecked);
    void onMemberDestroyed(QObject* object);
    // The members as they are now, held so that a receiver's changes show.
    QList<QPointer<MCheckBox>> guardedMembers() const;
    // Unchecks those of the members that are still checked members, but kept.
    void uncheckMembers(const QList<QPointer<MCheckBox>>& members, const QPointer<MCheckBox>& kept,
                        bool isAnimationEnabled);

    QList<MCheckBox*> m_checkBoxes;
    bool m_isExclusive = true;
};
