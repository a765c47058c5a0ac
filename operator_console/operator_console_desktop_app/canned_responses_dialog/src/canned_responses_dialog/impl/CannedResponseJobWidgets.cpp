/*
 * Runs the progress boxes shown while a create or update job is under way. Two sources drive a
 * box: the job's success, which starts the removal timer, and pool updates from the model, which
 * can end it earlier. The subclasses differ in the id they return from cannedResponseIdToSelect(),
 * which decides whether a pool update ends the box.
 */
#include "canned_responses_dialog/impl/CannedResponseJobWidgets.h"

#include "canned_responses_dialog/impl/CannedResponsesDialogPhrases.h"

#include "canned_responses_view/CannedResponsesView.h"

#include "view_context/ViewContext.h"

#include "controller/ControllerAsyncJob.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"

#include <QTimer>

namespace canned_responses_dialog_impl {

CannedResponseJobWidget::CannedResponseJobWidget(ViewContext* viewContext, CannedResponsesView* view,
                                                 ControllerAsyncJob* job, const QString& runningText,
                                                 QWidget* parent)
    : JobProgressBox(job, runningText, parent)
    , m_viewContext(viewContext)
    , m_cannedResponsesView(view)
    , m_removeTimer(new QTimer(this))
{
    // Only set up here; onSucceeded() starts it, so a job that has not succeeded never removes the
    // box through this timer.
    m_removeTimer->setSingleShot(true);
    m_removeTimer->setInterval(10000);
    connect(m_removeTimer, &QTimer::timeout, this, &QObject::deleteLater);
    connect(viewContext->model(), &Model::modelEvent, this, &CannedResponseJobWidget::onModelEvent);
}

void CannedResponseJobWidget::onSucceeded()
{
    // The form reacts first, by clearing or deleting itself; the box stays for the timer's 10000
    // ms or until a pool update.
    emit success();
    m_removeTimer->start();
}

void CannedResponseJobWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::CannedResponsePoolUpdatedModelEvent)
        return;
    const QString id = cannedResponseIdToSelect();
    if (id.isEmpty())
        return;
    // The box is parented to the window and can outlive the view, hence the check.
    if (!m_cannedResponsesView.isNull())
        m_cannedResponsesView->selectCannedResponse(id);
    // Ended: a job that finishes now is not reported.
    job()->disconnect(this);
    // The box lives on until the event loop deletes it; another pool update in between would
    // select the response a second time.
    m_viewContext->model()->disconnect(this);
    deleteLater();
}

CannedResponseCreateProcessWidget::CannedResponseCreateProcessWidget(ViewContext* viewContext,
                                                                     CannedResponsesView* view,
                                                                     const QString& fullTitle, ControllerAsyncJob* job,
                                                                     QWidget* parent)
    : CannedResponseJobWidget(viewContext, view, job, CannedResponsesDialogPhrases::creatingNewCannedResponse(), parent)
    , m_fullTitle(fullTitle)
{
    updateView();
}

// Looks for exactly the title that was sent. Waiting goes on as long as the result carries an
// empty id.
QString CannedResponseCreateProcessWidget::cannedResponseIdToSelect() const
{
    return m_viewContext->model()->cannedResponsePool()->cannedResponseByTitleWithPath(m_fullTitle).cannedResponseId();
}

CannedResponseUpdateProcessWidget::CannedResponseUpdateProcessWidget(ViewContext* viewContext,
                                                                     CannedResponsesView* view,
                                                                     const QString& cannedResponseId,
                                                                     ControllerAsyncJob* job, QWidget* parent)
    : CannedResponseJobWidget(viewContext, view, job, CannedResponsesDialogPhrases::updatingCannedResponse(), parent)
    , m_cannedResponseId(cannedResponseId)
{
    updateView();
}

} // namespace canned_responses_dialog_impl
