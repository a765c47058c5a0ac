/*
 * Wraps a web-API job, works out the status from it at each call and passes on its finished
 * signal.
 */
#include "controller/ControllerAsyncJob.h"

#include "network_webapi/WebApiResponseJob.h"

ControllerAsyncJob::ControllerAsyncJob(WebApiResponseJob* job, QObject* parent)
    : QObject(parent)
    , m_job(job)
{
    m_job->setParent(this);
    connect(m_job, &WebApiResponseJob::finished, this, &ControllerAsyncJob::finished);
}

int ControllerAsyncJob::status()
{
    // Tested before the error, which tells success from failure only after the end.
    if (!m_job->isFinished())
        return Running;
    return m_job->error() != QNetworkReply::NoError ? Failed : Succeeded;
}

QString ControllerAsyncJob::errorString()
{
    return m_job->errorString();
}
