#pragma once

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QString>

class ControllerAsyncJob;

// A message box that follows one web-API job of the controller: the running
// text without buttons while the job runs, "Error: " with the job's error
// text and a "Close" button when it failed; what happens on success is the
// subclass's (by default the box goes at once). The box owns the job, so
// deleting the box abandons the request. Subclasses call updateView() once
// at the end of their constructor.
class JobProgressBox : public MMessageBox
{
public:
    JobProgressBox(ControllerAsyncJob* job, const QString& runningText, QWidget* parent);

    ControllerAsyncJob* job() const { return m_job; }

    // 250 units wide, as tall as the text at that width.
    QSize sizeHint() const override;
    // That size hint for any message box.
    static QSize narrowSizeHint(const MMessageBox* box);

    // Shows the box as an overlay over the window. The overlay has no close
    // button and ignores Escape while the job runs.
    static void showOverWindow(JobProgressBox* box, QWidget* window);

protected:
    void updateView();
    virtual void onSucceeded();

private:
    ControllerAsyncJob* m_job;
    QString m_runningText;
};
