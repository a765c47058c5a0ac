#pragma once

#include "view_commons/JobProgressBox.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"

class ControllerAsyncJob;
class ViewContext;

namespace canned_responses_view_impl {

// "Do you really want to delete this canned response?" with "Delete" and
// "Cancel"; "Delete" starts the request and hands it to a progress box
// over the same window.
class CannedResponseDeleteConfirmDialog : public MMessageBox
{
public:
    CannedResponseDeleteConfirmDialog(ViewContext* viewContext, const QString& cannedResponseId, QWidget* parent);

    QSize sizeHint() const override;
    QWidget* deleteButton() const { return buttons().at(0); }
    QWidget* cancelButton() const { return buttons().at(1); }

private:
    void onDeleteButtonClicked();

    ViewContext* m_viewContext;
    QString m_cannedResponseId;
};

// "Deleting canned response..." until the request ends; gone at once when
// it succeeded (the tree changes with the server's next list).
class CannedResponseDeleteProcessWidget : public JobProgressBox
{
public:
    CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);
};

} // namespace canned_responses_view_impl
