/*
 * Shows the state of a controller job in a message box and rebuilds text and buttons when the job
 * finishes. The box becomes the job's parent, so the two go together.
 */
#include "view_commons/JobProgressBox.h"

#include "view_commons/ViewCommonsPhrases.h"

#include "controller/ControllerAsyncJob.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_gui/DpiInfo.h"

#include <QLayout>

#include <algorithm>

// updateView() is not called here: during this constructor a virtual call would reach this class's
// onSucceeded(), not the subclass's.
JobProgressBox::JobProgressBox(ControllerAsyncJob* job, const QString& runningText, QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
    , m_runningText(runningText)
{
    job->setParent(this);
    connect(job, &ControllerAsyncJob::finished, this, &JobProgressBox::updateView);
}

QSize JobProgressBox::sizeHint() const
{
    return narrowSizeHint(this);
}

QSize JobProgressBox::narrowSizeHint(const MMessageBox* box)
{
    // The qualified call bypasses the override in JobProgressBox, which would call this function
    // again without end.
    const QSize hint =
        QSize(DpiInfo(box).scaledX(250), box->MMessageBox::sizeHint().height()).expandedTo(box->minimumSize());
    if (!box->hasHeightForWidth())
        return hint;
    return QSize(hint.width(), std::max(hint.height(), box->heightForWidth(hint.width())));
}

void JobProgressBox::showOverWindow(JobProgressBox* box, QWidget* window)
{
    OverlayWidget::showOverlay(box, window);
    if (OverlayWidget* overlay = OverlayWidget::findAncestor(box)) {
        overlay->setCloseButtonVisible(false);
        // A job that failed before the box was shown had no overlay to change in updateView(), so
        // Escape is enabled here.
        overlay->setCloseOnEscape(box->m_job->status() == ControllerAsyncJob::Failed);
    }
}

void JobProgressBox::updateView()
{
    switch (m_job->status()) {
    case ControllerAsyncJob::Running:
        setText(MMessageBox::toHtml(m_runningText));
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        onSucceeded();
        break;
    default: {
        // The error text comes from the web API or the network: plain text.
        setText(MMessageBox::toHtml(ViewCommonsPhrases::errorPrefix() + m_job->errorString()));
        auto* close = new MButton(CommonPhrases::close(), nullptr);
        close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // Deferred, because the button being clicked is a child of the box.
        connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
        setButtons({close});
        if (OverlayWidget* overlay = OverlayWidget::findAncestor(this))
            overlay->setCloseOnEscape(true);
        break;
    }
    }
    if (QLayout* l = layout())
        l->activate();
    updateGeometry();
}

void JobProgressBox::onSucceeded()
{
    // Deferred, because this can run inside the job's finished signal, and the job is a child of
    // the box.
    deleteLater();
}
