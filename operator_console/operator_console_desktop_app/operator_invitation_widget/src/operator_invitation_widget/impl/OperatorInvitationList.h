#pragma once

#include "view_commons/StyledTableView.h"

#include <QMap>

class InviteOperatorButton;
class ModelEvent;
class ViewContext;

namespace operator_invitation_widget_impl {

class OperatorInvitationListModel;
class OperatorInvitationTableHeader;

// The table of the operators who can be invited, with one invite button
// placed in the last column of each row. A click on a button invites and
// closes the invitation widget; the widget goes as well when its room is no
// longer the current one or is deleted.
class OperatorInvitationList : public StyledTableView
{
    Q_OBJECT

public:
    OperatorInvitationList(QWidget* invitationWidget, ViewContext* viewContext, qint64 roomId);

    QSize sizeHint() const override;

    OperatorInvitationListModel* listModel() const { return m_model; }
    OperatorInvitationTableHeader* header() const { return m_header; }
    const QMap<qint64, InviteOperatorButton*>& buttons() const { return m_buttons; }
    qint64 roomId() const { return m_roomId; }

public slots:
    void updateInviteOperatorButtons();

private:
    void onModelEvent(const ModelEvent& event);
    // Disables, hides and deletes the invitation widget later.
    void goAway();

    QWidget* m_invitationWidget;
    ViewContext* m_viewContext;
    qint64 m_roomId;
    OperatorInvitationListModel* m_model;
    OperatorInvitationTableHeader* m_header;
    QMap<qint64, InviteOperatorButton*> m_buttons;
    bool m_isGoing = false;
};

} // namespace operator_invitation_widget_impl
