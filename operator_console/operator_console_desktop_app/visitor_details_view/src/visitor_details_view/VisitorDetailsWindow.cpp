/*
 * Puts a visitor details view into a main window of its own and passes the tab and visitor calls
 * on to it. The window itself holds no visitor state.
 */
#include "visitor_details_view/VisitorDetailsWindow.h"

#include "visitor_details_view/VisitorDetailsView.h"
#include "visitor_details_view/impl/VisitorDetailsPhrases.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"
#include "view_context/ViewContext.h"

VisitorDetailsWindow::VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent)
    : QMainWindow(parent)
    , m_view(VisitorDetailsView::create(viewContext, parent))
{
    // The view was created under the window's parent; this call moves it into the window, which
    // then owns and deletes it.
    setCentralWidget(m_view);
    // Closing destroys the window, so it must live on the heap, and pointers to it or its view end
    // with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(visitor_details_view_impl::VisitorDetailsPhrases::visitorDetails());
    new MPaletteWatcher(this);
    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(),
                            StringUtil::shortClassNameFromFullMethodName(
                                QStringLiteral("VisitorDetailsWindow::VisitorDetailsWindow")),
                            QSize(1024, 600), QSize(512, 300), this);
    // Shown last, so that the window does not appear before its content and title are set.
    show();
}

void VisitorDetailsWindow::showGeneralInfo()
{
    m_view->showGeneralInfo();
}

void VisitorDetailsWindow::showNavigations()
{
    m_view->showNavigations();
}

void VisitorDetailsWindow::setVisitor(qint64 visitorId)
{
    m_view->setVisitor(visitorId);
}
