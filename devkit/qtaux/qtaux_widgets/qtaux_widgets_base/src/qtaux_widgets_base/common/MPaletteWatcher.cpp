/*
 * Pushes a palette's colours into a window at construction and again on each changed signal, then
 * schedules repaints of the widgets below it. The frame's dark mode is set along with them, and
 * once more when the event filter sees the window being shown.
 */
#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/MPalette.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

MPaletteWatcher::MPaletteWatcher(MPalette* palette, QWidget* targetWindow)
    : QObject(targetWindow)
    , m_targetWindow(targetWindow)
{
    m_targetWindow->installEventFilter(this);
    // Must come before the first applyPalette(), which looks the palette up through the window and
    // not through the argument.
    MPalette::attach(palette, m_targetWindow);
    connect(palette, &MPalette::changed, this, &MPaletteWatcher::applyPalette);
    applyPalette();
}

MPaletteWatcher::MPaletteWatcher(QWidget* targetWindow)
    : MPaletteWatcher(MPalette::fromObject(targetWindow), targetWindow)
{
}

MPaletteWatcher::~MPaletteWatcher() = default;

bool MPaletteWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_targetWindow)
        qt_assert_x(Q_FUNC_INFO, "watched == m_targetWindow", __FILE__, __LINE__);
    if (event->type() == QEvent::Show)
        updateWindowFrame();
    return QObject::eventFilter(watched, event);
}

void MPaletteWatcher::applyPalette()
{
    const MPalette* palette = MPalette::fromObject(m_targetWindow);
    m_targetWindow->setPalette(palette->qPalette());
    updateWindowFrame();
    const QList<QWidget*> widgets = m_targetWindow->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->update();
}

void MPaletteWatcher::updateWindowFrame()
{
    // There is no window handle until the native window exists; the filter's Show case makes up
    // for a call skipped here.
    if (QWindow* window = m_targetWindow->windowHandle())
        WidgetUtil::setWindowFrameDarkMode(window, MPalette::fromObject(m_targetWindow)->isDark());
}
