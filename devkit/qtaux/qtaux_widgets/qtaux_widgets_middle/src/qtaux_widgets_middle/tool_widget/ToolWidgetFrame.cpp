/*
 * Holds a docked pane in a bordered box under a title bar and hands it over to a tool window on
 * request. Both the title bar's undock button and a drag seen by the undocker end in undock, while
 * the close button goes to the pane's own close handling. The frame deletes itself when the pane
 * is destroyed or has moved out.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetUndocker.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QPainter>
#include <QVBoxLayout>

ToolWidgetFrame::ToolWidgetFrame(ToolWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_toolWidget(toolWidget)
{
    Q_ASSERT_X(toolWidget, "ToolWidgetFrame", "toolWidget is null");
    toolWidget->setParent(this);
    m_titleBar = new ToolWidgetTitleBar(toolWidget, this);
    connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_titleBar, &ToolWidgetTitleBar::undockRequested, this, [this] { undock(QRect()); });
    connect(m_titleBar, &ToolWidgetTitleBar::closeRequested, toolWidget, &QWidget::close);
    // The undocker also relies on this proxy to reach the pane when it needs the pane's size.
    setFocusProxy(toolWidget);
    setPalette(toolWidget->palette());
    auto* layout = new QVBoxLayout(this);
    // The one pixel margin keeps the border drawn in paintEvent visible around the children.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(toolWidget);
    toolWidget->show();
    // Created on the parent instead of the frame, so the drag outline can be drawn outside the
    // frame's own area.
    m_undocker = new ToolWidgetUndocker(this, parent);
    m_undocker->show();
}

ToolWidgetFrame::~ToolWidgetFrame()
{
    // Before the frame's widget parts go: the undocker watches the title bar
    // among them.
    delete m_undocker.data();
}

void ToolWidgetFrame::undock(const QRect& geometry)
{
    if (!m_toolWidget)
        return;
    ToolWindow* window = m_toolWidget->undockToWindow();
    // Taken once the pane fills its placed window: it stays where its
    // placement put it, at the window's own size.
    const QRect target = geometry.isNull()
        ? QRect(m_toolWidget->mapToGlobal(QPoint(0, 0)), m_toolWidget->size()).translated(0, 1)
        : geometry;
    // A null geometry has become the pane's current rectangle on screen, moved down one pixel; a
    // drag passes its own.
    window->setGeometry(target);
    // Deferred because the call comes from the title bar's signal or the undocker's event filter,
    // and both objects are destroyed with the frame.
    deleteLater();
}

void ToolWidgetFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    painter.fillRect(rect(), palette->qPalette().color(QPalette::Window));
    // A frame that fills its parent completely gets no border.
    if (parentWidget() && size() != parentWidget()->size())
        PaintUtil::drawFrame(palette->desaturatedBg6(), &painter);
}
