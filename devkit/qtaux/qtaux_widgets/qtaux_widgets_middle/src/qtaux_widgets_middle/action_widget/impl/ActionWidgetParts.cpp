/*
 * Draws the icon and the text of an action row, each following the action by itself. The icon
 * builds its image anew at each paint, so a change needs no more than an update. The label instead
 * copies text and colour into its base class in refresh(), which runs at construction and whenever
 * the action or the palette changes.
 */
#include "qtaux_widgets_middle/action_widget/impl/ActionWidgetParts.h"

#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mcheck_box/SwitchFigureDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QPainter>

namespace action_widget_impl {

ActionWidgetIcon::ActionWidgetIcon(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
{
    setMinimumSize(DpiInfo(this).scaled(QSize(16, 16)));
    connect(action, &QAction::changed, this, qOverload<>(&QWidget::update));
    update();
}

QImage ActionWidgetIcon::image() const
{
    if (!m_action)
        return QImage();
    MPalette* palette = MPalette::fromObject(this);
    const double ratio = devicePixelRatioF();
    // A checkable action shows the radio figure even if it has an icon of its own.
    if (m_action->isCheckable()) {
        SwitchFigureDrawer drawer;
        drawer.setSize(size());
        drawer.setDevicePixelRatio(ratio);
        drawer.setPalette(palette);
        drawer.setChecked(m_action->isChecked());
        drawer.setEnabled(isEnabled());
        return drawer.radioButtonImage();
    }
    QImage image = MAction::iconImage(m_action, size(), ratio);
    if (image.isNull())
        return image;
    // This is the widget's own state, which Qt passes down when the row is disabled. Disabled
    // icons are tinted whatever their colours; enabled ones only if wholly gray, so coloured icons
    // keep their look.
    if (!isEnabled())
        HslFilter(0, 0, 0, palette->text(3)).apply(&image);
    else if (image.allGray())
        HslFilter(0, 0, 0, palette->text(0)).apply(&image);
    return image;
}

void ActionWidgetIcon::paintEvent(QPaintEvent*)
{
    if (!m_action)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image());
}

ActionWidgetLabel::ActionWidgetLabel(QAction* action, QWidget* parent)
    : MLabel(parent)
    , m_action(action)
{
    connect(action, &QAction::changed, this, &ActionWidgetLabel::refresh);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &ActionWidgetLabel::refresh);
    refresh();
}

void ActionWidgetLabel::refresh()
{
    if (!m_action)
        return;
    setText(m_action->text());
    const MPalette* palette = MPalette::fromObject(this);
    if (MAction::isDestructive(m_action))
        setTextColor(palette->isDark() ? QColor(0xFF, 0, 0) : QColor(0xD0, 0, 0));
    else
        setTextColor(palette->qPalette().color(QPalette::Text));
    setElided(true);
    // Comes after the choice of colour, so a disabled destructive action is dimmed and not red.
    if (!m_action->isEnabled()) {
        // The label draws an explicit colour in place of its contrast level.
        setTextColor(QColor());
        setTextContrastLevel(5);
    } else {
        // Undoes the level 5 left over from a time when the action was disabled.
        setTextContrastLevel(0);
    }
}

} // namespace action_widget_impl
