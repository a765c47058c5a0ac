/*
 * Keeps a transparent widget lined up with a field's editor and paints the required mark or the
 * message frame on it. No layout places it, so an event filter on the field, its editor and the
 * parent picks up moves, resizes and focus changes, and adjustGeometry() works out the place anew
 * from the editor. Painting uses the same editor rectangle, turned into overlay coordinates by
 * editorRect(). The field is held in a guarded pointer because it can be gone while events still
 * arrive.
 */
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"

#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>

MTextFieldOverlay::MTextFieldOverlay(MTextField* field, QWidget* parent)
    : QWidget(parent)
    , m_field(field)
    , m_supportBar(new MTextFieldSupportBar(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Moving the field does not move the editor within it, and a new layout can move the editor
    // alone, so both are watched.
    field->installEventFilter(this);
    if (parent && parent != field)
        parent->installEventFilter(this);
    field->editor()->installEventFilter(this);
    connect(m_supportBar, &MTextFieldSupportBar::heightForWidthChanged, this, &MTextFieldOverlay::adjustGeometry);
}

void MTextFieldOverlay::setMessage(const QString& text, const QColor& color)
{
    m_supportBar->setMessage(text, color);
    if (color.isValid()) {
        const MPalette* palette = MPalette::fromObject(this);
        QColor tint = color;
        // Alpha 0x40 is 64 of 255, so the message colour goes into the blend at about a quarter
        // strength.
        tint.setAlpha(0x40);
        const QColor& background = palette->isDark() ? palette->bg(1) : palette->bg(0);
        m_frameColor = ColorUtil::blend(QList<QColor>{background, tint});
    } else {
        m_frameColor = QColor();
    }
    update();
}

bool MTextFieldOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_field)
        return QWidget::eventFilter(watched, event);
    QWidget* editor = m_field->editor();
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == editor) {
            m_supportBar->setCollapsed(!editor->hasFocus());
            raise();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        adjustGeometry();
        raise();
        break;
    case QEvent::ParentChange:
        if (watched == m_field)
            followFieldParent();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MTextFieldOverlay::followFieldParent()
{
    // A field made without a parent keeps its overlay as its own child (never
    // as a window of its own) until it is given a parent.
    QWidget* newParent = m_field->parentWidget();
    // Only the first parent is followed: once the overlay has left the field, it stays where it
    // is.
    if (parentWidget() != m_field || !newParent)
        return;
    setParent(newParent);
    newParent->installEventFilter(this);
    // Qt also marks a widget hidden before it is first shown, so only both flags together mean an
    // explicit hide. setParent() hides the overlay, hence the show() under a visible parent; under
    // a hidden one it appears when the parent does.
    const bool fieldHidden =
        m_field->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_field->testAttribute(Qt::WA_WState_Hidden);
    if (fieldHidden)
        hide();
    else if (newParent->isVisible())
        show();
    adjustGeometry();
    raise();
}

QRect MTextFieldOverlay::editorRectInParent() const
{
    QWidget* editor = m_field->editor();
    QWidget* parent = parentWidget();
    const QPoint topLeft = parent ? editor->mapTo(parent, QPoint(0, 0)) : editor->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft, editor->size());
}

QRect MTextFieldOverlay::editorRect() const
{
    if (!m_field)
        return QRect();
    return editorRectInParent().translated(-pos());
}

void MTextFieldOverlay::adjustGeometry()
{
    if (!m_field)
        return;
    QRect rect = editorRectInParent();
    const int barHeight = m_supportBar->heightForWidth(rect.width());
    // With unscaled margins, a 200 by 30 editor at (10, 20) and an 18 pixel bar give an overlay of
    // 204 by 52 at (8, 18), with the bar at y 34.
    rect.setHeight(rect.height() + barHeight);
    rect = rect.marginsAdded(DpiInfo(this).scaled(QMargins(2, 2, 2, 2)));
    setGeometry(rect);
    m_supportBar->setGeometry(0, rect.height() - barHeight, rect.width(), barHeight);
}

QImage MTextFieldOverlay::requiredMarkImage() const
{
    const double ratio = devicePixelRatioF();
    // Counted in device pixels: a cap height of 10 at ratio 1.5 gives 15, which the ratio set at
    // the end turns back into 10 when drawn.
    const int side = qRound(m_field->editor()->fontMetrics().capHeight() * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter painter(&image);
        QSvgRenderer renderer(Glyphs::asterisk().data());
        renderer.render(&painter, QRectF(image.rect()));
    }
    const QColor tint = MPalette::fromObject(this)->isDark() ? QColor(0xFF, 0, 0) : QColor(0xA0, 0, 0);
    HslFilter(0, 0, 0, tint).apply(&image);
    image.setDevicePixelRatio(ratio);
    return image;
}

void MTextFieldOverlay::paintEvent(QPaintEvent*)
{
    if (!m_field)
        return;
    QPainter painter(this);
    const QRect e = editorRect();
    if (m_requiredMarkVisible) {
        const QImage image = requiredMarkImage();
        const double side = image.width() / devicePixelRatioF();
        const int y = int(e.top() + (e.height() - side) / 2);
        // Makes the gap on the right equal to the one above: overlay width 204, editor top 2 and
        // height 30, and side 10 give y 12 and x 182.
        const int x = int(width() - side - y);
        painter.drawImage(QPoint(x, y), image);
    } else if (m_frameColor.isValid()) {
        // Four strips leave the editor itself uncovered. The last one also lies behind the message
        // bar, and what reaches past the widget is clipped.
        painter.fillRect(QRect(0, 0, width(), e.top()), m_frameColor);
        painter.fillRect(QRect(0, 0, e.left(), e.bottom() + 1), m_frameColor);
        painter.fillRect(QRect(e.right() + 1, 0, e.left(), e.bottom() + 1), m_frameColor);
        painter.fillRect(QRect(0, e.bottom() + 1, width(), height() - e.height()), m_frameColor);
    }
}
