/*
 * Wraps a box in a scroll area and that in a new overlay, then lets the overlay size, place and
 * close it. Ownership runs from the window through overlay and scroll area to the box, while the
 * box's destroyed signal takes the overlay down in turn. With auto-resize on, a layout change
 * inside the box travels outwards until the overlay lays out again.
 */
#include "qtaux_widgets_base/popup_box/PopupBox.h"

#include "qtaux_widgets_base/popup_box/impl/PopupScrollArea.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/PlatformUtil.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScrollArea>

PopupBox::PopupBox(QWidget* parent)
    : QWidget(parent)
    , m_isCentered(isMobilePlatform())
{
    // Carries the palette that governs it and follows its changes.
    MPalette* palette = MPalette::fromObject(this);
    setPalette(palette->qPalette());
    connect(palette, &MPalette::changed, this, [this, palette] { setPalette(palette->qPalette()); });
}

PopupBox::~PopupBox() = default;

void PopupBox::setAutoResize(bool isAutoResize)
{
    m_isAutoResize = isAutoResize;
    resizeStep();
}

void PopupBox::popup()
{
    QWidget* target = window();
    // A box without a parent is its own window, so the active window has to host it.
    if (target == this)
        target = QApplication::activeWindow();
    if (!target) {
        qCritical() << "No activeWindow found";
        // A box that cannot be shown is deleted, so callers must not keep using it after popup.
        deleteLater();
        return;
    }
    popupOver(target);
}

void PopupBox::popupOver(QWidget* window)
{
    auto* overlay = new OverlayWidget(window);
    auto* scrollArea = new popup_box_impl::PopupScrollArea(overlay);
    scrollArea->setWidget(this);
    m_scrollArea = scrollArea;

    QPalette viewportPalette = scrollArea->viewport()->palette();
    // Set for every colour group, so the dimmed overlay shows through behind the box in the
    // active, inactive and disabled states alike.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        viewportPalette.setColor(QPalette::ColorGroup(group), QPalette::Window, Qt::transparent);
    scrollArea->viewport()->setPalette(viewportPalette);

    const QPoint position = m_isCentered ? QPoint() : overlay->mapFromGlobal(QCursor::pos());
    overlay->setContent(scrollArea, position);
    overlay->setCloseOnClickOutside(true);
    overlay->setFillMode(OverlayWidget::FillNever);
    // QScrollArea::setWidget switches this on, so it can only be turned off after that call.
    setAutoFillBackground(false);
    connect(this, &QObject::destroyed, overlay, &QObject::deleteLater);
    overlay->show();
}

bool PopupBox::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        resizeStep();
    return QWidget::event(event);
}

void PopupBox::resizeStep()
{
    // Makes Qt post a layout request to the overlay, which then reads the new size hint and places
    // the scroll area again.
    if (m_isAutoResize && m_scrollArea)
        m_scrollArea->updateGeometry();
}
