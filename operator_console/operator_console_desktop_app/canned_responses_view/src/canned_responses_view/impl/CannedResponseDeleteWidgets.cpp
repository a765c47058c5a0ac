/*
 * Asks before a canned response is deleted and then shows the deletion's progress. Delete gets a
 * job from the controller, hands it to a new progress box and lets the question go; Cancel only
 * removes the question.
 */
#include "canned_responses_view/impl/CannedResponseDeleteWidgets.h"

#include "canned_responses_view/CannedResponsesViewPhrases.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

namespace canned_responses_view_impl {

CannedResponseDeleteConfirmDialog::CannedResponseDeleteConfirmDialog(ViewContext* viewContext,
                                                                     const QString& cannedResponseId,
                                                                     QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_cannedResponseId(cannedResponseId)
{
    setText(MMessageBox::toHtml(CannedResponsesViewPhrases::deleteConfirmation()));
    auto* deleteButton = new MButton(CommonPhrases::deleteText(), nullptr);
    auto* cancelButton = new MButton(CommonPhrases::cancel(), nullptr);
    connect(deleteButton, &QAbstractButton::clicked, this, &CannedResponseDeleteConfirmDialog::onDeleteButtonClicked);
    connect(cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
    // The order matters: deleteButton() and cancelButton() in the header read positions 0 and 1 of
    // this list.
    setButtons({deleteButton, cancelButton});
}

QSize CannedResponseDeleteConfirmDialog::sizeHint() const
{
    return JobProgressBox::narrowSizeHint(this);
}

void CannedResponseDeleteConfirmDialog::onDeleteButtonClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller()->deleteCannedResponse(m_cannedResponseId);
    // Fetched while the dialog is still in place; the same window becomes the progress box's
    // parent and the area it is shown over.
    QWidget* w = window();
    JobProgressBox::showOverWindow(new CannedResponseDeleteProcessWidget(job, w), w);
    // Deferred to the event loop, because this slot is still running inside the button's clicked
    // signal.
    deleteLater();
}

CannedResponseDeleteProcessWidget::CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, CannedResponsesViewPhrases::deletingCannedResponse(), parent)
{
    updateView();
}

} // namespace canned_responses_view_impl
