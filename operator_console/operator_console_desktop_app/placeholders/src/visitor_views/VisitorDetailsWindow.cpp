/*
 * Builds a top-level window that is already visible when its constructor ends; the setters only
 * record the visitor and tab and repaint nothing.
 */
#include "visitor_views/VisitorDetailsWindow.h"

VisitorDetailsWindow::VisitorDetailsWindow(ViewContext*, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("VisitorDetailsWindowPlaceholder"));
    // A caller that keeps a pointer past the close needs a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Visitor Details"));
    resize(1024, 600);
    show();
}

void VisitorDetailsWindow::setVisitor(qint64 visitorId)
{
    m_visitorId = visitorId;
}

void VisitorDetailsWindow::showGeneralInfo()
{
    m_currentTab = VisitorDetailsView::GeneralInfoTab;
}

void VisitorDetailsWindow::showNavigations()
{
    m_currentTab = VisitorDetailsView::NavigationsTab;
}
