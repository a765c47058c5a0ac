/*
 * Keeps a widget's visibility equal to a check box's state: a toggle and the setting of a target
 * run the same step. The background is painted here first, and the check box draws over it.
 */
#include "room_tab_pane/impl/RoomTabsSectionHeaderSwitch.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QPainter>

namespace room_tab_pane_impl {

RoomTabsSectionHeaderSwitch::RoomTabsSectionHeaderSwitch(QWidget* parent)
    : MCheckBox(parent)
{
    setMode(MCheckBox::UpDownSwitch);
    setTextAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    FontUtil::stepFontSize(1, this);
    connect(this, &MCheckBox::toggled, this, &RoomTabsSectionHeaderSwitch::applyToTarget);
}

void RoomTabsSectionHeaderSwitch::setTarget(QWidget* target)
{
    m_target = target;
    // Clears the pointer when the target dies. The comparison keeps the death of an earlier target
    // from clearing a newer one.
    connect(target, &QObject::destroyed, this, [this, target] {
        if (m_target == target)
            m_target = nullptr;
    });
    applyToTarget();
}

void RoomTabsSectionHeaderSwitch::applyToTarget()
{
    if (m_target != nullptr)
        m_target->setVisible(isChecked());
}

void RoomTabsSectionHeaderSwitch::paintEvent(QPaintEvent* event)
{
    {
        // The block ends this painter before the base class paints, as a widget can have only one
        // active painter at a time.
        QPainter painter(this);
        const MPalette* palette = MPalette::fromObject(this);
        painter.fillRect(rect(), palette->bg(3));
        if (!isChecked())
            PaintUtil::drawFrameEdges(palette->bg(2), Qt::BottomEdge, &painter);
    }
    MCheckBox::paintEvent(event);
}

} // namespace room_tab_pane_impl
