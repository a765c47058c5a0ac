#pragma once

#include <QObject>
#include <QString>

class WebApiResponseJob;

// Follows one web-API request started by the controller: running, then
// finished once, with or without an error.
class ControllerAsyncJob : public QObject
{
    Q_OBJECT
public:
    enum Status
    {
        Running = 0,
        Succeeded = 1,
        Failed = 2
    };

    // Takes the web-API job as its child.
    ControllerAsyncJob(WebApiResponseJob* job, QObject* parent);

public slots:
    virtual int status();
    // The request's error text; empty while running and after success.
    virtual QString errorString();

signals:
    void finished();

private:
    WebApiResponseJob* m_job;
};
