/*
 * A button that lives on an overlay, schedules the overlay's deletion when clicked and follows its
 * size. The event filter installed in the constructor calls adjustGeometry on each resize of the
 * overlay.
 */
#include "qtaux_widgets_base/overlay_widget/OverlayWidgetCloseButton_p.h"

#include "qtaux_widgets_base/mbutton/impl/OverlayWidgetFloatingButtonStyle.h"

#include "qtaux_glyphs/Glyphs.h"

#include <QDebug>
#include <QEvent>

OverlayWidgetCloseButton::OverlayWidgetCloseButton(QWidget* overlay)
    : MButton(overlay)
{
    setButtonStyle(OverlayWidgetFloatingButtonStyle::instance());
    setIcon(Glyphs::windowClose());
    // Deferred deletion lets the click finish first; the button is a child of the overlay and dies
    // with it.
    connect(this, &QAbstractButton::clicked, overlay, &QObject::deleteLater);
    overlay->installEventFilter(this);
    show();
    adjustGeometry();
}

OverlayWidgetCloseButton::~OverlayWidgetCloseButton() = default;

void OverlayWidgetCloseButton::adjustGeometry()
{
    const QWidget* overlay = parentWidget();
    if (!overlay) {
        qCritical() << "parentWidget == nullptr" << Q_FUNC_INFO;
        return;
    }
    const QSize size = minimumSizeHint();
    // Half the mean side length: a 24 by 24 button keeps a margin of 12.
    const int margin = (size.width() + size.height()) / 4;
    setGeometry(overlay->width() - width() - margin, margin, size.width(), size.height());
}

bool OverlayWidgetCloseButton::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        qCritical() << "parentWidget == nullptr" << Q_FUNC_INFO;
    else if (event->type() == QEvent::Resize)
        adjustGeometry();
    return MButton::eventFilter(watched, event);
}
