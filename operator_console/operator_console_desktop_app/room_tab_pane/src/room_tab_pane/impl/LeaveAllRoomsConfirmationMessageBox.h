#pragma once

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QPointer>

class ViewContext;

namespace room_tab_pane_impl {

// "Are you sure you want to close all rooms?": Yes leaves every own chat
// while the window's context is there.
class LeaveAllRoomsConfirmationMessageBox : public MMessageBox
{
public:
    LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext, QWidget* parent);

    QWidget* yesButton() const { return buttons().at(0); }
    QWidget* noButton() const { return buttons().at(1); }

    QSize sizeHint() const override;

private:
    void onYesClicked();

    QPointer<ViewContext> m_viewContext;
};

} // namespace room_tab_pane_impl
