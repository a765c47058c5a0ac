#pragma once

#include "view_commons/JobProgressBox.h"

#include <QPointer>

class CannedResponsesView;
class ModelEvent;
class QTimer;
class ViewContext;

namespace canned_responses_dialog_impl {

// Follows a create or update request over the dialog. On success it emits
// success() and goes 10 s later; it goes at once when a pool update shows
// the response (which the view then selects), whatever the job's state.
class CannedResponseJobWidget : public JobProgressBox
{
    Q_OBJECT

public:
    QTimer* removeTimer() const { return m_removeTimer; }

signals:
    void success();

protected:
    CannedResponseJobWidget(ViewContext* viewContext, CannedResponsesView* view, ControllerAsyncJob* job,
                            const QString& runningText, QWidget* parent);

    // The id of the response the pool update shows, or empty to keep waiting.
    virtual QString cannedResponseIdToSelect() const = 0;

    ViewContext* m_viewContext;
    QPointer<CannedResponsesView> m_cannedResponsesView;

private:
    void onSucceeded() override;
    void onModelEvent(const ModelEvent& event);

    QTimer* m_removeTimer;
};

// "Creating new canned response..."; the new response is recognised by the
// title as it was sent, group prefix included.
class CannedResponseCreateProcessWidget : public CannedResponseJobWidget
{
public:
    CannedResponseCreateProcessWidget(ViewContext* viewContext, CannedResponsesView* view, const QString& fullTitle,
                                      ControllerAsyncJob* job, QWidget* parent);

private:
    QString cannedResponseIdToSelect() const override;

    QString m_fullTitle;
};

// "Updating canned response..."; any pool update ends it.
class CannedResponseUpdateProcessWidget : public CannedResponseJobWidget
{
public:
    CannedResponseUpdateProcessWidget(ViewContext* viewContext, CannedResponsesView* view,
                                      const QString& cannedResponseId, ControllerAsyncJob* job, QWidget* parent);

private:
    QString cannedResponseIdToSelect() const override { return m_cannedResponseId; }

    QString m_cannedResponseId;
};

} // namespace canned_responses_dialog_impl
