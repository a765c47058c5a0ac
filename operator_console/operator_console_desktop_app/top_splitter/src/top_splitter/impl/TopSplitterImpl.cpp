/*
 * Joins the central splitter with an optional side bar and passes text and focus requests down to
 * the workspace. The side bar exists only while the view settings show it: profile updates that
 * change those settings create or delete it. Its signals feed the same two requests that outside
 * callers use.
 */
#include "top_splitter/impl/TopSplitterImpl.h"

#include "top_splitter/impl/CentralSplitter.h"
#include "top_splitter/impl/WorkspaceSplitter.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "config/ViewConfig.h"
#include "side_bar/SideBar.h"
#include "view_context/ViewContext.h"

namespace central_splitter_impl {

TopSplitterImpl::TopSplitterImpl(ViewContext* viewContext, QWidget* parent)
    : TopSplitter(parent)
    , m_viewContext(viewContext)
    , m_centralSplitter(nullptr)
{
    setBoundaryExtentBefore(0.0);
    setBoundaryExtentAfter(10.0);
    setBoundaryPosition(DpiInfo(this).scaledX(320));
    // Counts the position from the far end, so the 320 above is the side bar's width.
    setBoundaryPositionFromStart(false);
    m_centralSplitter = new CentralSplitter(m_viewContext, parent);
    setFirstWidget(m_centralSplitter);
    connect(m_viewContext->profile(), &Profile::profileUpdated, this, &TopSplitterImpl::onProfileUpdated);
    updateSideBar();
}

// Null while the view settings hide the side bar.
SideBar* TopSplitterImpl::sideBar() const
{
    return m_sideBar;
}

void TopSplitterImpl::insertInputPlainText(const QString& text)
{
    m_centralSplitter->workspaceSplitter()->insertInputPlainText(text);
}

void TopSplitterImpl::focusCurrentInputPane()
{
    m_centralSplitter->workspaceSplitter()->focusCurrentInputPane();
}

void TopSplitterImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Profile updates that leave the view settings alone stop here.
    if (ViewConfig::getFrom(event.oldConfigSections()) != ViewConfig::getFrom(event.newConfigSections()))
        updateSideBar();
}

// Acts only when the setting and the widget disagree, so repeated calls are harmless.
void TopSplitterImpl::updateSideBar()
{
    const bool visible = ViewConfig::getFrom(m_viewContext->profile()).isSideBarVisible();
    if (visible && m_sideBar.isNull()) {
        m_sideBar = SideBar::create(m_viewContext, this);
        connect(m_sideBar, &SideBar::cannedResponseItemActionPerformed, this, &TopSplitter::focusCurrentInputPane);
        connect(m_sideBar, &SideBar::insertCannedResponseTextRequested, this, &TopSplitter::insertInputPlainText);
        setSecondWidget(m_sideBar);
    } else if (!visible && !m_sideBar.isNull()) {
        // The QPointer becomes null on deletion, so the next call that finds the side bar enabled
        // creates and connects a new one.
        delete m_sideBar;
    }
}

} // namespace central_splitter_impl
