/*
 * Places the room tabs beside the workspace and keeps the boundary between them across runs: the
 * constructor loads the position from the preferences and the destructor writes it back. The left
 * pane paints its own background and separator line.
 */
#include "top_splitter/impl/CentralSplitter.h"

#include "top_splitter/impl/SplitterPrefs.h"
#include "top_splitter/impl/WorkspaceSplitter.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "room_tab_pane/RoomTabPane.h"

#include <QPainter>
#include <QVBoxLayout>

namespace central_splitter_impl {

CentralSplitter::CentralSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
{
    setOrientation(Qt::Horizontal);
    setBoundaryExtentBefore(0);
    setBoundaryExtentAfter(DpiInfo(this).scaledX(10));
    m_leftPane = new LeftPane(m_viewContext, this);
    setFirstWidget(m_leftPane);
    m_workspaceSplitter = new WorkspaceSplitter(m_viewContext, this);
    setSecondWidget(m_workspaceSplitter);
    // Without a stored value the tabs start at 200 pixels, scaled for the display.
    setBoundaryPosition(SplitterPrefs::load(m_viewContext, SplitterPrefs::kCentralSplitter, DpiInfo(this).scaledX(200)));
}

// The children are deleted here, the workspace first, so they are gone before the base class
// destructors run. Left to QWidget, they would go only after the splitter part of this object.
CentralSplitter::~CentralSplitter()
{
    SplitterPrefs::save(m_viewContext, SplitterPrefs::kCentralSplitter, storedBoundaryPosition());
    delete m_workspaceSplitter;
    delete m_leftPane;
}

LeftPane::LeftPane(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RoomTabPane::create(m_viewContext, this), 0);
}

void LeftPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    painter.fillRect(rect(), palette->bg2());
    // Drawn after the fill, which would otherwise cover the line.
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::RightEdge, &painter);
}

} // namespace central_splitter_impl
