/*
 * Draws one message as a bubble with a nickname line above and an edited mark inside, and can be
 * bound to another message so that a list can reuse it. bind() passes the new data to the children
 * and remakes the layout only if its shape differs. fitToWidth() measures the height for a width,
 * and resizeEvent() fits the content in the same way. Painting derives the bubble from the
 * children's places, so the layout has to be in place before it.
 */
#include "text_message_pane/impl/TextMessageWidget.h"

#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageEditedTimeWidget.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "config/TextMessagePaneConfig.h"
#include "model_core/Model.h"
#include "view_context/CurrentTextMessageEdit.h"
#include "view_context/ViewContext.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace text_message_pane_impl {

TextMessageWidget::TextMessageWidget(qint64 roomId, ViewContext* viewContext, const TextMessageWidgetData& data,
                                     QWidget* parent, TextMessageViewState* viewState)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
{
    setFocusPolicy(Qt::NoFocus);
    // Made first, as buildLayout() adds it to the bubble unconditionally.
    m_contentWidget = new TextMessageContentWidget(roomId, viewContext, data, this, viewState);
    setUpChildren();
    buildLayout();
    connect(viewContext, &ViewContext::currentTextMessageEditChanged, this,
            &TextMessageWidget::onCurrentTextMessageEditChanged);
}

TextMessageWidget::~TextMessageWidget() = default;

void TextMessageWidget::bind(const TextMessageWidgetData& data, TextMessageViewState* viewState)
{
    // m_nickNameVisible is not reset here: it still holds the value for the former message until
    // setNickNameVisible() is called.
    m_data = data;
    m_contentWidget->bind(m_roomId, data, viewState);
    setUpChildren();
    if (layoutShape() != m_layoutShape)
        buildLayout();
    // Author and colour can change while the layout stays the same, so a repaint is asked for in
    // any case.
    update();
}

// The nickname line for every message but a system message, the edited mark
// for an edited one; a widget bound to a message without them keeps them
// hidden for a later message. A hidden nickname line (a grouped message)
// takes the new message's line when it is shown.
void TextMessageWidget::setUpChildren()
{
    m_nickNameStale = false;
    if (!isSystemMessage()) {
        // A line made here takes m_data in its constructor, so it is up to date even if it starts
        // out hidden.
        if (!m_nickNameWidget)
            m_nickNameWidget = new TextMessageUserNicknameWidget(m_roomId, m_viewContext, m_data, this);
        else if (m_nickNameVisible)
            m_nickNameWidget->bind(m_roomId, m_data);
        else
            m_nickNameStale = true;
    }
    if (m_nickNameWidget)
        m_nickNameWidget->setVisible(!isSystemMessage() && m_nickNameVisible);
    if (isEdited() && !m_editedTimeWidget)
        m_editedTimeWidget = new TextMessageEditedTimeWidget(m_data, this);
    else if (m_editedTimeWidget)
        m_editedTimeWidget->bind(m_data);
    // Fixed policies keep the layout from stretching the children beyond their size hints. The
    // nickname line and the mark may be null.
    for (QWidget* child : {static_cast<QWidget*>(m_nickNameWidget), static_cast<QWidget*>(m_contentWidget),
                           static_cast<QWidget*>(m_editedTimeWidget)}) {
        if (child)
            child->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}

// What the layout is made of: it is made again only when that changes.
int TextMessageWidget::layoutShape() const
{
    // The alignment flags lie below 0x10000, so the parts do not overlap: an edited, right-aligned
    // message with a nickname gives 0x2 | 0x20000 | 0x40000 = 0x60002, a system message 0x10001.
    return int(messageAlignment()) | (isSystemMessage() ? 0x10000 : 0) | (editedTimeWidget() ? 0x20000 : 0)
        | (nickNameWidget() ? 0x40000 : 0);
}

void TextMessageWidget::buildLayout()
{
    m_layoutShape = layoutShape();
    // A widget takes a new layout only once the old one is gone. Deleting it leaves the children
    // alone, since they belong to this widget.
    delete layout();
    const Qt::Alignment alignment = messageAlignment();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (nickNameWidget())
        outer->addWidget(m_nickNameWidget, 0, alignment);
    auto* bubble = new QVBoxLayout;
    bubble->setContentsMargins(bubbleMargins());
    bubble->setSpacing(DpiInfo(this).scaledY(2));
    bubble->setAlignment(alignment);
    bubble->addWidget(m_contentWidget, 0);
    if (editedTimeWidget()) {
        // On the right in the bubble for either side of the chat; Qt mirrors the flag in a
        // right-to-left layout.
        bubble->addWidget(m_editedTimeWidget, 0, Qt::AlignRight);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addLayout(bubble);
        outer->addLayout(row);
    } else {
        outer->addLayout(bubble);
    }
}

TextMessageUserNicknameWidget* TextMessageWidget::nickNameWidget() const
{
    // Null for a message that shows no nickname, even if the widget is kept from an earlier one.
    // Ask this accessor, not the member, whether the line is in use.
    return isSystemMessage() ? nullptr : m_nickNameWidget;
}

TextMessageEditedTimeWidget* TextMessageWidget::editedTimeWidget() const
{
    return isEdited() ? m_editedTimeWidget : nullptr;
}

void TextMessageWidget::setNickNameVisible(bool visible)
{
    // Remembered for a system message too, since a later bind() may need it.
    m_nickNameVisible = visible;
    if (!nickNameWidget())
        return;
    // A bind while the line was hidden was put off; it is made up for here, so grouped messages do
    // not lay out a line nobody sees.
    if (visible && m_nickNameStale) {
        m_nickNameWidget->bind(m_roomId, m_data);
        m_nickNameStale = false;
    }
    m_nickNameWidget->setVisible(visible);
}

bool TextMessageWidget::useLeftAlignedChatLayout() const
{
    return TextMessagePaneConfig::getFrom(m_viewContext->profile()).useLeftAlignedChatLayout();
}

bool TextMessageWidget::isMyOperatorMessage() const
{
    // The id is compared only for operator authors, so a visitor or system message never counts as
    // one's own.
    return m_data.m_authorType == TextMessageWidgetData::OperatorAuthor
        && m_data.m_messageAuthorId == m_viewContext->model()->myMessageAuthorId();
}

Qt::Alignment TextMessageWidget::messageAlignment() const
{
    if (useLeftAlignedChatLayout())
        return Qt::AlignLeft;
    return isMyOperatorMessage() ? Qt::AlignRight : Qt::AlignLeft;
}

QMargins TextMessageWidget::bubbleMargins() const
{
    QMargins margins = DpiInfo(this).scaled(QMargins(14, 6, 14, 6));
    // System messages have no padding at the sides, which is why their flag is part of
    // layoutShape().
    if (isSystemMessage()) {
        margins.setLeft(0);
        margins.setRight(0);
    }
    return margins;
}

QRect TextMessageWidget::bubbleRect() const
{
    // Takes the place from the layout but the size from the hint. Unscaled and without a nickname
    // line, content at (14, 6) with a hint of 100 x 20 gives the bubble (0, 0) with 128 x 32.
    QRect rect(m_contentWidget->pos(), m_contentWidget->sizeHint());
    if (editedTimeWidget())
        rect = rect.united(m_editedTimeWidget->geometry());
    return rect + bubbleMargins();
}

bool TextMessageWidget::bubbleContains(const QPoint& point) const
{
    return bubbleRect().contains(point);
}

bool TextMessageWidget::isRightAnchored() const
{
    const bool trailing = !useLeftAlignedChatLayout() && isMyOperatorMessage();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Right-to-left swaps the sides: one's own message is anchored right in left-to-right and left
    // in right-to-left, a message of others the other way round. In the left-aligned layout
    // nothing trails, so the direction alone decides.
    return trailing != rightToLeft;
}

QColor TextMessageWidget::bubbleColor() const
{
    const MPalette* palette = MPalette::fromObject(this);
    switch (m_data.m_authorType) {
    case TextMessageWidgetData::SystemAuthor:
        return palette->bg(palette->isDark() ? 4 : 0);
    case TextMessageWidgetData::OperatorAuthor:
        // The alpha of 221 lets the base colour through when fillColor() blends the two.
        return isMyOperatorMessage() ? QColor(208, 224, 255, 221) : QColor(255, 245, 189, 221);
    default:
        return QColor(224, 255, 208, 221);
    }
}

QColor TextMessageWidget::fillColor() const
{
    const MPalette* palette = MPalette::fromObject(this);
    QColor color = ColorUtil::blend(QList<QColor>{palette->baseColor(), bubbleColor()});
    // Made opaque after blending, then adjusted to the theme: darker(200) halves the brightness,
    // lighter(110) raises it by a tenth.
    color.setAlpha(255);
    return palette->isDark() ? color.darker(200) : color.lighter(110);
}

QPainterPath TextMessageWidget::bubblePath(const QRect& rect) const
{
    const qreal radius = DpiInfo(this).scaledX(16);
    const QPointF topLeft = rect.topLeft();
    const QPointF topRight = rect.topRight();
    const QPointF bottomLeft = rect.bottomLeft();
    const QPointF bottomRight = rect.bottomRight();
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();
    QPainterPath path;
    // Three corners are rounded; the top one on the anchored side stays sharp and is where the
    // path starts and ends. Each curve uses the rectangle's corner as its control point: with left
    // = 0, right = 127 and radius 16, the top edge runs to x = 111 and bends to (127, 16).
    if (!isRightAnchored()) {
        path.moveTo(topLeft);
        path.lineTo(right - radius, top);
        path.quadTo(topRight, QPointF(right, top + radius));
        path.lineTo(right, bottom - radius);
        path.quadTo(bottomRight, QPointF(right - radius, bottom));
        path.lineTo(left + radius, bottom);
        path.quadTo(bottomLeft, QPointF(left, bottom - radius));
        path.lineTo(topLeft);
    } else {
        path.moveTo(topRight);
        path.lineTo(left + radius, top);
        path.quadTo(topLeft, QPointF(left, top + radius));
        path.lineTo(left, bottom - radius);
        path.quadTo(bottomLeft, QPointF(left + radius, bottom));
        path.lineTo(right - radius, bottom);
        path.quadTo(bottomRight, QPointF(right, bottom - radius));
        path.lineTo(topRight);
    }
    return path;
}

bool TextMessageWidget::isBeingEdited() const
{
    const CurrentTextMessageEdit& edit = m_viewContext->currentTextMessageEdit();
    // The room is compared as well as the message id, so an edit in another room does not mark
    // this bubble.
    return !edit.isNull() && edit.roomId() == m_roomId && edit.textMessageId() == m_data.m_textMessageId;
}

void TextMessageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fillColor());
    painter.setPen(Qt::NoPen);
    const QRect rect = bubbleRect();
    painter.drawPath(bubblePath(rect));
    if (isBeingEdited()) {
        const QMargins margins = DpiInfo(this).scaled(QMargins(2, 2, 2, 2));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 150, 255, 255), margins.left(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A stroke lies half on each side of its path. Drawing it half its width further in, 1
        // pixel for a 2 pixel pen, keeps the frame within the bubble.
        const QMargins half(margins.left() / 2, margins.top() / 2, margins.right() / 2, margins.bottom() / 2);
        painter.drawPath(bubblePath(rect - half));
    }
}

void TextMessageWidget::fitContent(int width)
{
    const qreal factor = useLeftAlignedChatLayout() ? 1.0 : 0.8;
    const QMargins margins = bubbleMargins();
    // The margins come off first, then the share is taken: a width of 400 with unscaled margins
    // leaves 372, of which 0.8 is 297.6. The left-aligned layout uses all 372.
    m_contentWidget->setAvailableWidth((width - margins.left() - margins.right()) * factor);
}

int TextMessageWidget::fitToWidth(int width)
{
    fitContent(width);
    // The layout caches its size hint, so it is dropped before the height is read. The widget
    // itself is not resized, but the content keeps the width tried here until the next fit.
    layout()->invalidate();
    return layout()->sizeHint().height();
}

void TextMessageWidget::resizeEvent(QResizeEvent* event)
{
    // The same calculation as in fitToWidth(), so a widget given the width it was measured for
    // keeps the measured height.
    fitContent(width());
    QWidget::resizeEvent(event);
}

void TextMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        QTimer::singleShot(0, this, [this] { update(); });
    QWidget::changeEvent(event);
}

void TextMessageWidget::onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                                        const CurrentTextMessageEdit& previous)
{
    // Both edits matter: the message that gains the frame and the one that loses it. One update()
    // is enough if both name this message.
    for (const CurrentTextMessageEdit& edit : {current, previous}) {
        if (edit.roomId() == m_roomId && edit.textMessageId() == m_data.m_textMessageId) {
            update();
            return;
        }
    }
}

// The forwarded queries: points and rectangles go into the content's coordinates.

QString TextMessageWidget::messageText() const
{
    return m_contentWidget->messageText();
}

bool TextMessageWidget::hasSelection() const
{
    return m_contentWidget->hasSelection();
}

QString TextMessageWidget::selectedText() const
{
    return m_contentWidget->selectedText();
}

void TextMessageWidget::selectInRect(const QRect& rect)
{
    // Cut to the content, so a drag over the margins or the nickname selects nothing there.
    // Without overlap the rectangle is empty but is still passed on.
    const QRect clipped = rect.intersected(m_contentWidget->geometry());
    m_contentWidget->selectInRect(QRect(m_contentWidget->mapFromParent(clipped.topLeft()), clipped.size()));
}

void TextMessageWidget::selectAt(const QPoint& point, QTextCursor::SelectionType type)
{
    m_contentWidget->selectAt(m_contentWidget->mapFromParent(point), type);
}

void TextMessageWidget::clearSelection()
{
    m_contentWidget->clearSelection();
}

QString TextMessageWidget::anchorAt(const QPoint& point) const
{
    return m_contentWidget->anchorAt(m_contentWidget->mapFromParent(point));
}

QImage TextMessageWidget::imageAt(const QPoint& point) const
{
    return m_contentWidget->imageAt(m_contentWidget->mapFromParent(point));
}

} // namespace text_message_pane_impl
