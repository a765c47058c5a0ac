/*
 * Shows one page as a clickable row and keeps its text and colours in step with the page and the
 * palette. A click does not select the row: it is only emitted, and the row changes when
 * setCurrent() is called. The highlight needs both the current state and the enabled flag, and the
 * colours of text, icon and background follow from that combination. Text and icon colours are
 * stored in the child widgets by adjustColors(), while the background is computed at each paint,
 * so a change of state needs both adjustColors() and update().
 */
#include "options_gui_kit/impl/OptionsPageTab.h"

#include "options_gui_kit/OptionsPage.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/Typography.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/common/SvgIconWidget.h"

#include <QHBoxLayout>
#include <QPainter>

namespace options_widget_impl {

OptionsPageTab::OptionsPageTab(OptionsPage* page, QWidget* parent)
    : QWidget(parent)
    , m_optionsPage(page)
    , m_iconWidget(new SvgIconWidget(this))
    , m_titleLabel(new MLabel(this))
{
    const DpiInfo dpi(this);
    m_iconWidget->setFixedSize(dpi.scaledSize(24));
    m_iconWidget->setIconSize(QSize(24, 24));
    m_iconWidget->setIcon(page->icon());
    m_titleLabel->setText(page->title());
    m_titleLabel->setFont(Typography::instance()->largerApplicationFont(this));
    m_titleLabel->setElided(true);
    adjustColors();

    auto* clickWatcher = new MouseClickWatcher(this);
    clickWatcher->setLeftButtonClickOnPress(true);
    connect(clickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &OptionsPageTab::emitClicked);
    // The background depends on hovering, so entering or leaving the row calls for a repaint.
    connect(clickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, [this] { update(); });
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsPageTab::onHasUnsavedChangedToggled);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &OptionsPageTab::adjustColors);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.scaledMargins(10, 10, 16, 10));
    layout->setSpacing(dpi.scaledX(12));
    layout->addWidget(m_iconWidget, 0, Qt::AlignVCenter);
    layout->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
}

void OptionsPageTab::setCurrent(bool isCurrent)
{
    m_isCurrent = isCurrent;
    adjustColors();
    update();
}

void OptionsPageTab::setCurrentHighlightEnabled(bool isEnabled)
{
    if (m_isCurrentHighlightEnabled == isEnabled)
        return;
    m_isCurrentHighlightEnabled = isEnabled;
    adjustColors();
    update();
}

void OptionsPageTab::emitClicked()
{
    emit clicked(this);
}

void OptionsPageTab::onHasUnsavedChangedToggled()
{
    // The text is rebuilt from the page's own title each time, so marks never pile up: "General"
    // becomes "* General" and then "General" again.
    m_titleLabel->setText(m_optionsPage->hasUnsavedChanges() ? QStringLiteral("* ") + m_optionsPage->title()
                                                             : m_optionsPage->title());
    // The tab list measures itself at once after this (its fixed width).
    updateGeometry();
}

void OptionsPageTab::adjustColors()
{
    const MPalette* palette = MPalette::fromObject(this);
    // A default QColor is invalid; that is what the label and the icon receive while the row is
    // not highlighted.
    QColor color;
    if (isHighlighted())
        color = palette->isDark() ? palette->text(1) : palette->bg(1);
    m_titleLabel->setTextContrastLevel(1);
    m_titleLabel->setTextColor(color);
    m_iconWidget->setTextContrastLevel(1);
    m_iconWidget->setColor(color);
}

QColor OptionsPageTab::backgroundColor(bool isHovered) const
{
    const MPalette* palette = MPalette::fromObject(this);
    const QColor background = isHighlighted() ? palette->accent() : palette->bg(1);
    if (!isHovered)
        return background;
    // White at alpha 0x30 (48 of 255) lightens a dark palette or the accent; black at alpha 0x10
    // (16 of 255) darkens a plain row of a light palette.
    const QColor overlay = palette->isDark() || isHighlighted() ? QColor(255, 255, 255, 0x30) : QColor(0, 0, 0, 0x10);
    return ColorUtil::blend({background, overlay});
}

void OptionsPageTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The watcher made in the constructor is a direct child; if none is found, the row is painted
    // as not hovered.
    const auto* clickWatcher = findChild<MouseClickWatcher*>(QString(), Qt::FindDirectChildrenOnly);
    painter.fillRect(rect(), backgroundColor(clickWatcher != nullptr && clickWatcher->isMouseOverTarget()));
}

} // namespace options_widget_impl
