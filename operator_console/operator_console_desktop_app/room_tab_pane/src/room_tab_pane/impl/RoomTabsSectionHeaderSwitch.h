#pragma once

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

namespace room_tab_pane_impl {

// The header of a section: its title and an up/down switch that shows the
// target widget only while on; a line under it while off.
class RoomTabsSectionHeaderSwitch : public MCheckBox
{
public:
    explicit RoomTabsSectionHeaderSwitch(QWidget* parent);

    void setTarget(QWidget* target);
    QWidget* target() const { return m_target; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyToTarget();

    QWidget* m_target = nullptr;
};

} // namespace room_tab_pane_impl
