#pragma once

#include "mcheck_box/MCheckBox.h"
#include "message_box/MMessageBox.h"

class ViewContext;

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

// "Are you sure you want to close all rooms?": Yes leaves every own chat.
class LeaveAllRoomsConfirmationMessageBox : public MMessageBox
{
public:
    LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext, QWidget* parent);

    QWidget* yesButton() const { return buttons().at(0); }
    QWidget* noButton() const { return buttons().at(1); }

private:
    void onYesClicked();

    ViewContext* m_viewContext;
};

} // namespace room_tab_pane_impl
