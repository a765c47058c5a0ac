/*
 * Stacks the top and bottom widgets in a vertical splitter and keeps the boundary position in the
 * profile's preferences, read at the end of construction and written on destruction. An event
 * filter on the bottom widget follows its layout requests and raises or lowers the splitter's
 * minimum for that part. Signals of the canned responses view are passed on as the side bar's own.
 */
#include "side_bar/impl/SideBarImpl.h"

#include "side_bar/impl/BottomWidget.h"
#include "side_bar/impl/TopWidget.h"

#include "canned_responses_view/CannedResponsesView.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_middle/misc/SplitterWidget.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_context/ViewContext.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace side_bar_impl {

namespace side_bar_impl_cpp {

    const QString& boundaryName()
    {
        // Loading and saving share this key. Under another name the stored positions would no
        // longer be found.
        static const QString name = QStringLiteral("VerticalSplitter-PreferableMasterExtent-2");
        return name;
    }

} // namespace side_bar_impl_cpp

SideBarImpl::SideBarImpl(ViewContext* viewContext, QWidget* parent)
    : SideBar(parent)
    , m_viewContext(viewContext)
    , m_splitter(nullptr)
{
    FontUtil::stepFontSize(1, this);
    auto* layout = new QVBoxLayout(this);
    // The left margin of 1 keeps the children off the edge line that paintEvent() draws there.
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    m_splitter = new SplitterWidget(this);
    m_splitter->setOrientation(Qt::Vertical);
    auto* bottom = new BottomWidget(m_viewContext, m_splitter);
    m_splitter->setFirstWidget(new TopWidget(m_viewContext, m_splitter));
    m_splitter->setSecondWidget(bottom);
    // Installed after the splitter has both widgets, because eventFilter() and
    // updateBottomMinimumExtent() reach the bottom widget through the splitter.
    bottom->installEventFilter(this);
    updateBottomMinimumExtent();
    layout->addWidget(m_splitter);
    connect(bottom->cannedResponsesView(), &CannedResponsesView::cannedResponseItemActionPerformed, this,
            &SideBar::cannedResponseItemActionPerformed);
    connect(bottom->cannedResponsesView(), &CannedResponsesView::insertCannedResponseTextRequested, this,
            &SideBar::insertCannedResponseTextRequested);
    loadState();
}

SideBarImpl::~SideBarImpl()
{
    // The splitter is still alive here, as child widgets are deleted later by the QWidget
    // destructor. The view context must also outlive the side bar, since its profile is read.
    saveState();
}

TopWidget* SideBarImpl::topWidget() const
{
    // The cast is unchecked and rests on the constructor having put a TopWidget here; the same
    // goes for the second widget below.
    return static_cast<TopWidget*>(m_splitter->firstWidget());
}

BottomWidget* SideBarImpl::bottomWidget() const
{
    return static_cast<BottomWidget*>(m_splitter->secondWidget());
}

bool SideBarImpl::eventFilter(QObject* watched, QEvent* event)
{
    // A section opened or closed changes what the lower part needs.
    if (watched == m_splitter->secondWidget() && event->type() == QEvent::LayoutRequest)
        updateBottomMinimumExtent();
    // The event is observed and not consumed, so the bottom widget still lays itself out.
    return SideBar::eventFilter(watched, event);
}

void SideBarImpl::updateBottomMinimumExtent()
{
    QLayout* sections = bottomWidget()->layout();
    const int needed = sections ? sections->minimumSize().height() : 0;
    // The larger of the two wins. At a scale of 1, sections needing 200 give 200, sections needing
    // 50 give 81, and so does a bottom widget without a layout, which counts as 0.
    m_splitter->setSecondWidgetMinimumExtent(qMax(DpiInfo(this).scaledY(81), needed));
}

void SideBarImpl::loadState()
{
    const UiPrefs prefs(m_viewContext->profile()->profileName(), QStringLiteral("SideBarImpl"));
    // The second argument is the position for a profile with nothing stored, scaled to the screen
    // like the minimum above.
    m_splitter->setBoundaryPosition(prefs.loadInt(side_bar_impl_cpp::boundaryName(), DpiInfo(this).scaledY(265)));
}

void SideBarImpl::saveState()
{
    const UiPrefs prefs(m_viewContext->profile()->profileName(), QStringLiteral("SideBarImpl"));
    prefs.saveInt(side_bar_impl_cpp::boundaryName(), m_splitter->storedBoundaryPosition());
}

void SideBarImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    // The fill covers the whole widget, so it has to come before the edge line.
    painter.fillRect(rect(), palette->bg2());
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::LeftEdge, &painter);
}

} // namespace side_bar_impl
