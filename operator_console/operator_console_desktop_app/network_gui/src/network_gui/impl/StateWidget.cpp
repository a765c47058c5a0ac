/*
 * Draws one state as a clickable tile. setHistory() stores the machine's history, and the tile's
 * colour, count and bold name are all worked out from historyIndex() on that list. The name is a
 * child label, while background, frame and count are painted by the tile itself. A click is
 * reported on release, and only if the pointer is still over the tile.
 */
#include "network_gui/impl/StateWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>

namespace network_gui_impl {

StateWidget::StateWidget(int stateValue, const QString& stateName, QWidget* parent)
    : QWidget(parent)
    , m_stateValue(stateValue)
    , m_stateName(stateName)
    , m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    // The left margin holds the transition count beside the name.
    QMargins margins = DpiInfo(this).scaled(QMargins(8, 4, 8, 4));
    margins.setLeft(numberColumnWidth());
    // The right margin is at least as wide as the count column, which keeps the name centred in
    // the tile.
    margins.setRight(std::max(margins.right(), margins.left()));
    layout->setContentsMargins(margins);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    setMouseTracking(true);
    updateLabel();
}

void StateWidget::setHistory(const QList<int>& history, int remainingSeconds)
{
    m_history = history;
    // The seconds belong to the machine's current state, so every other tile drops them.
    m_remainingSeconds = isCurrent() ? remainingSeconds : -1;
    updateLabel();
}

int StateWidget::historyIndex() const
{
    // Searches from the newest entry, so the latest visit counts. With the history 0, 2, 3 the
    // state 2 is found at i = 1 and gives 3 - 1 - 1 = 1.
    for (qsizetype i = m_history.size() - 1; i >= 0; --i) {
        if (m_history.at(i) == m_stateValue)
            return int(m_history.size() - 1 - i);
    }
    return -1;
}

bool StateWidget::isCurrent() const
{
    return historyIndex() == 0;
}

QColor StateWidget::historyColor() const
{
    static const QColor colors[3] = {QColor(192, 192, 192), QColor(251, 180, 52), QColor(145, 218, 232)};
    // Shifts the index to the table: -1 gives 0 (grey), 0 gives 1 (orange), and 1 or more is
    // capped at 2 (light blue).
    const QColor& color = colors[qBound(0, historyIndex() + 1, 2)];
    return MPalette::fromObject(this)->isDark() ? color.darker(200) : color;
}

void StateWidget::updateLabel()
{
    m_label->setText(m_remainingSeconds == -1 ? m_stateName
                                              : m_stateName + QLatin1Char(' ') + QString::number(m_remainingSeconds));
    QFont font = m_label->font();
    font.setWeight(isCurrent() ? QFont::Bold : QFont::Normal);
    m_label->setFont(font);
    // Background and count are not part of the label, so the tile needs a repaint of its own.
    update();
}

void StateWidget::mousePressEvent(QMouseEvent*)
{
    grabMouse();
}

void StateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouse();
    // Where the pointer was let go: the tile holds the grab, so the release
    // reaches it wherever that is.
    const QPoint position = event->position().toPoint();
    if (position.x() >= 0 && position.y() >= 0 && position.x() <= width() && position.y() <= height())
        emit clicked(m_stateValue);
}

void StateWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The hover colours are chosen in paintEvent(), so entering and leaving have to ask for a
    // repaint.
    update();
}

void StateWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void StateWidget::paintEvent(QPaintEvent*)
{
    const QColor color = historyColor();
    const bool hovered = underMouse();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width() - 1, height() - 1), hovered ? color.darker(110) : color);
    QPen pen = painter.pen();
    pen.setColor(hovered ? color.darker(250) : color.darker(200));
    painter.setPen(pen);
    const int penWidth = pen.width();
    // An outline reaches one pixel past its given size, hence the subtraction: at pen width 1 a
    // tile 100 wide gets a rectangle of 99, covering pixels 0 to 99.
    painter.drawRect(penWidth / 2, penWidth / 2, width() - penWidth, height() - penWidth);
    const int index = historyIndex();
    if (index != -1) {
        // The tile's own font, which the bold switch on the label does not touch and which
        // numberColumnWidth() measures.
        painter.setFont(font());
        painter.drawText(numberRect(), Qt::AlignCenter, QString::number(index));
    }
}

int StateWidget::numberColumnWidth() const
{
    // Room for two digits between the frame and the name.
    return fontMetrics().horizontalAdvance(QStringLiteral("00")) + DpiInfo(this).scaledX(8);
}

QRect StateWidget::numberRect() const
{
    const int frame = DpiInfo(this).scaledX(2);
    // Ends where the layout's left margin ends, so the count cannot run into the name.
    return QRect(frame, frame, numberColumnWidth() - frame, height() - 2 * frame);
}

} // namespace network_gui_impl
