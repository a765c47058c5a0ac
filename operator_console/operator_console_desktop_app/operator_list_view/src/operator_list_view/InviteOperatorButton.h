#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

class ViewContext;

// A button that follows the invite action of one room for one operator:
// "Invite", enabled and explained as the room's invite rule says.
class InviteOperatorButton : public MButton
{
    Q_OBJECT

public:
    InviteOperatorButton(ViewContext* viewContext, QWidget* parent);

    // Follows a new invite action of that room for that operator; the
    // action followed before is deleted.
    void bind(qint64 roomId, qint64 operatorNumber);

    qint64 roomId() const { return m_roomId; }
    qint64 operatorNumber() const { return m_operatorNumber; }

private:
    ViewContext* m_viewContext;
    qint64 m_roomId = -1;
    qint64 m_operatorNumber = -1;
};
