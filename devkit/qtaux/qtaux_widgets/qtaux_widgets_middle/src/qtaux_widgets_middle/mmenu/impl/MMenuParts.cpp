/*
 * Supplies the parts a menu is assembled from: sections that take in rows, title and text rows,
 * and a horizontal bar of actions. The lines between rows are not widgets: sections and bars draw
 * them in their own paint events from the rows' current geometry, so they follow each layout
 * change. Colours come from the palette that belongs to the widget.
 */
#include "qtaux_widgets_middle/mmenu/impl/MMenuParts.h"

#include "qtaux_widgets_middle/action_widget/impl/ActionWidget.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QPainter>

namespace mmenu_impl {

QColor separatorColor(const QWidget* widget)
{
    // Translucent, so the line tints whatever lies below it: white at 32/255 on dark palettes,
    // black at 24/255 on light ones.
    return MPalette::fromObject(widget)->isDark() ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x18);
}

MMenuSection::MMenuSection(QWidget* parent)
    : PopupBoxSection(parent)
{
    setMinimumWidth(DpiInfo(this).scaledX(140));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void MMenuSection::addWidget(QWidget* widget)
{
    insertWidget(-1, widget);
}

void MMenuSection::insertWidget(int index, QWidget* widget)
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout) {
        qCritical() << "QVBoxLayout expected";
        return;
    }
    // The widget may still sit in another layout, which has to let go of it before it is moved
    // here.
    if (QWidget* oldParent = widget->parentWidget(); oldParent && oldParent->layout())
        oldParent->layout()->removeWidget(widget);
    widget->setParent(this);
    layout->removeWidget(widget);
    // A negative index appends, which is what addWidget() relies on.
    layout->insertWidget(index, widget);
    // Reparenting hides a widget, so it has to be shown again.
    widget->show();
}

void MMenuSection::paintEvent(QPaintEvent* event)
{
    PopupBoxSection::paintEvent(event);
    QPainter painter(this);
    const QColor color = separatorColor(this);
    // One device pixel at any scale: with a ratio of 2 the pen is 0.5 wide.
    painter.setPen(QPen(color, 1.0 / devicePixelRatioF()));
    for (int i = 0; i < layout()->count(); ++i) {
        QWidget* widget = layout()->itemAt(i)->widget();
        if (!widget || !widget->isVisible())
            continue;
        const auto* row = qobject_cast<const ActionWidget*>(widget);
        const QRect geometry = widget->geometry();
        // A separator row is filled whole; other rows get a line along their top edge.
        // QRect::right() is left + width - 1, hence the + 1: a row at 0 with width 140 has right()
        // 139 and its line ends at 140.
        if (row && row->action() && row->action()->isSeparator())
            painter.fillRect(geometry, color);
        else
            painter.drawLine(QLineF(geometry.left(), geometry.top(), geometry.right() + 1, geometry.top()));
    }
}

MMenuTitleWidget::MMenuTitleWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* label = new MLabel(text, this);
    label->setElided(true);
    label->setTextContrastLevel(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignCenter);
}

MMenuTextWidget::MMenuTextWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
{
    m_label->setWordWrap(true);
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.scaledX(8), dpi.scaledY(8), dpi.scaledX(8), dpi.scaledY(8));
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &MMenuTextWidget::refreshColor);
    // The signal reports only later changes, so the first colour is set by hand.
    refreshColor();
}

QSize MMenuTextWidget::sizeHint() const
{
    return minimumSizeHint();
}

void MMenuTextWidget::refreshColor()
{
    // HexArgb keeps the alpha channel: half-transparent black becomes #80000000.
    m_label->setStyleSheet(QStringLiteral("QLabel {color: ")
                           + MPalette::fromObject(this)->text(0).name(QColor::HexArgb) + QStringLiteral(";}"));
}

MMenuActionBar::MMenuActionBar(const QList<QAction*>& actions, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Two passes keep the given order within each group: A, B (destructive), C becomes B, A, C.
    QList<QAction*> ordered;
    for (QAction* action : actions) {
        if (MAction::isDestructive(action))
            ordered.append(action);
    }
    for (QAction* action : actions) {
        if (!MAction::isDestructive(action))
            ordered.append(action);
    }
    for (QAction* action : ordered) {
        auto* row = new ActionWidget(action, this);
        row->setContentAlignment(Qt::AlignCenter);
        layout->addWidget(row);
    }
}

QList<ActionWidget*> MMenuActionBar::actionWidgets() const
{
    // Children are listed in creation order, which is the order the constructor sorted them into.
    return findChildren<ActionWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void MMenuActionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(separatorColor(this), 1.0 / devicePixelRatioF()));
    for (const ActionWidget* row : actionWidgets()) {
        const QRect geometry = row->geometry();
        // The rows have no spacing, so this is where the next one begins: a row at 0 with width 50
        // gets its line at 50.
        painter.drawLine(QLineF(geometry.right() + 1, geometry.top(), geometry.right() + 1, geometry.bottom() + 1));
    }
}

} // namespace mmenu_impl
