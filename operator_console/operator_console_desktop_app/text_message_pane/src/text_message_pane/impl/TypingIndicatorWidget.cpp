/*
 * Rebuilds a small strip of dots and text whenever the typing names, the current room or the
 * palette change, and keeps it at the bottom left of its parent. adjust() decides whether the
 * strip shows and makes its two children anew; updateGeometry() sizes the strip around them and
 * moves it. The parent's resizes arrive through an event filter, the strip's own through
 * resizeEvent().
 */
#include "text_message_pane/impl/TypingIndicatorWidget.h"

#include "text_message_pane/impl/TextMessagePanePhrases.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

namespace text_message_pane_impl {

namespace typing_indicator_widget_cpp {

    // The names come from the server; the line under the transcript shows a
    // few of them, never a text of megabytes.
    constexpr qsizetype kShownNamesLength = 256;

} // namespace typing_indicator_widget_cpp

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    if (parent)
        parent->installEventFilter(this);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &TypingIndicatorWidget::adjust);
    viewContext->model()->connectRoomEvents(m_roomId, this, &TypingIndicatorWidget::onModelEvent);
    // Someone may already be typing in the room that becomes current.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this] { adjust(); });
    adjust();
}

void TypingIndicatorWidget::onModelEvent(const ModelEvent& event)
{
    // The type is tested before the cast, which is valid for this one event type only.
    if (event.type() == ModelEventType::TypingNickNamesUpdatedModelEvent
        && static_cast<const TypingNickNamesUpdatedModelEvent&>(event).roomId() == m_roomId)
        adjust();
}

void TypingIndicatorWidget::adjust()
{
    // The children take their colour and text when they are made, so each change replaces them.
    // The QPointers become null on deletion, which updateGeometry() relies on while the strip is
    // hidden.
    delete m_typingIndicator;
    delete m_label;
    // A left room's pane lives on until its deferred deletion, and still
    // hears of current-room and palette changes: it only hides.
    Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (!room) {
        hide();
        return;
    }
    if (m_viewContext->currentRoomId() != room->roomId() || room->typingNickNames().isEmpty()) {
        hide();
        return;
    }
    const QColor link = MPalette::fromObject(this)->link();
    m_typingIndicator = new TypingIndicator(this);
    m_typingIndicator->setColor(link);
    m_label = new MLabel(this);
    m_label->setTextColor(link);
    QFont font = m_label->font();
    FontUtil::stepFontSize(-1, &font);
    m_label->setFont(font);
    using namespace typing_indicator_widget_cpp;
    const QString names = StringUtil::cutForDisplay(room->typingNickNames(), kShownNamesLength, u"\u2026");
    // The choice is made on the shortened text: "Ann, Bob" takes the plural phrase, "Ann" the
    // singular.
    const QString& phrase = names.contains(QLatin1Char(','), Qt::CaseSensitive) ? TextMessagePanePhrases::areTyping()
                                                                                : TextMessagePanePhrases::isTyping();
    m_label->setText(phrase.arg(names, 0, QLatin1Char(' ')));
    // Children added to a parent that is already visible stay hidden until they are shown.
    m_typingIndicator->show();
    m_label->show();
    show();
    // show() sends no show event to a strip that is already visible, so the new children are laid
    // out here.
    updateGeometry();
}

// Hides the QWidget method of the same name, which is not virtual. setFixedSize() may lead back
// here through resizeEvent(); the nested call sets the same size, so it ends there.
void TypingIndicatorWidget::updateGeometry()
{
    if (m_typingIndicator && m_label) {
        const DpiInfo dpi(this);
        const QFontMetrics metrics(m_label->font());
        const QSize dots = dpi.scaled(QSize(20, 6));
        m_typingIndicator->setFixedSize(dots);
        const QSize text = metrics.boundingRect(m_label->text()).size();
        m_label->setFixedSize(text);
        const int margin = dpi.scaledX(4);
        // At a scale of 1, with text 100 by 14 and a descent of 3, the strip is 20 + 2 * 4 + 100 =
        // 128 wide and 14 high. The dots go to (4, 5), so that they end on the text's baseline,
        // and the label starts at x 28.
        setFixedSize(dots.width() + 2 * margin + text.width(), qMax(dots.height(), text.height()));
        m_typingIndicator->move(margin, height() - dots.height() - metrics.descent());
        m_label->move(dots.width() + 2 * margin, 0);
    }
    if (QWidget* parent = parentWidget())
        move(0, parent->height() - height());
    else
        qCritical() << "No parent widget";
}

bool TypingIndicatorWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void TypingIndicatorWidget::paintEvent(QPaintEvent*)
{
    QColor color = MPalette::fromObject(this)->qPalette().color(QPalette::Base);
    color.setAlphaF(0.4f);
    QPainter(this).fillRect(rect(), color);
}

void TypingIndicatorWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    QWidget::resizeEvent(event);
}

void TypingIndicatorWidget::showEvent(QShowEvent* event)
{
    updateGeometry();
    QWidget::showEvent(event);
}

} // namespace text_message_pane_impl
