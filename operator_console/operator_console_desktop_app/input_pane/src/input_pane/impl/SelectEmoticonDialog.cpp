/*
 * Draws the emoticons once into a transparent grid image and afterwards only tracks which cell the
 * mouse is over. Mouse moves set the current row and column, from which the painting takes its
 * highlight and a mouse release its emoticon. A row or column of -1 means that no cell is current.
 * Drawing and hit testing must number the cells alike, row by row from the top left.
 */
#include "input_pane/impl/SelectEmoticonDialog.h"

#include "qtaux_gui/DpiInfo.h"
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/EmoticonRenderer.h"
#include "qtaux_gui/MPalette.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace input_pane_impl {

SelectEmoticonDialog::SelectEmoticonDialog(const QPoint& globalPos, QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    // A popup closed by a click elsewhere is gone for good, not a hidden child of its button.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt reports moves only while a button is held, and hovering would neither
    // highlight a cell nor show a tool tip.
    setMouseTracking(true);
    // The size must be fixed before the grid is drawn, as the image and its cells are measured
    // from the widget. Unscaled, 305 by 205 gives cells 30.5 wide and about 34.2 high.
    setFixedSize(DpiInfo(this).scaled(QSize(305, 205)));
    drawGridImage();
    move(globalPos);
    show();
}

double SelectEmoticonDialog::cellWidth() const
{
    return width() / double(kColumns);
}

double SelectEmoticonDialog::cellHeight() const
{
    return height() / double(kRows);
}

void SelectEmoticonDialog::drawGridImage()
{
    const double gridWidth = width();
    const double gridHeight = height();
    const double cw = gridWidth / kColumns;
    const double ch = gridHeight / kRows;
    // Three quarters of the cell height leave a margin around the emoticon: a cell 34.17 high
    // gives a side of 26.
    const int side = qRound(ch * 0.75);
    m_gridImage = QImage(qRound(gridWidth), qRound(gridHeight), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the transparent fill also lets the background painted
    // later show through.
    m_gridImage.fill(Qt::transparent);
    QPainter painter(&m_gridImage);
    int column = 0;
    int row = 0;
    for (const Emoticon* emoticon : EmoticonList::instance()->symbolicEmoticons()) {
        const QImage image = EmoticonRenderer::instance()->render(emoticon, side);
        // Centres the image in its cell: one 26 wide in a cell of 30.5 starts 2.25 from the cell's
        // left edge.
        painter.drawImage(QPointF(column * cw + (cw - image.width()) / 2.0, row * ch + (ch - image.height()) / 2.0),
                          image);
        if (++column == kColumns) {
            column = 0;
            ++row;
        }
    }
}

const Emoticon* SelectEmoticonDialog::currentEmoticon() const
{
    if (m_currentRow == -1 || m_currentColumn == -1)
        return nullptr;
    // Row 2 and column 3 give index 23, the reverse of the counting in drawGridImage().
    const int index = qRound(m_currentRow * double(kColumns)) + m_currentColumn;
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->symbolicEmoticons();
    // The list may end before the grid does; a cell past its end yields null and a critical log
    // line.
    if (index >= 0 && index < emoticons.size())
        return emoticons.at(index);
    qCritical().noquote() << "Emoticon index is invalid.";
    return nullptr;
}

void SelectEmoticonDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    // A position outside the widget leaves the current cell as it was; leaveEvent() is what clears
    // it.
    if (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height())
        return;
    // The bounds matter at the far edges, which the test above lets through: x = 305 at width 305
    // gives 10, cut to 9. Column 10 would otherwise count as the first cell of the next row.
    m_currentRow = int(std::floor(std::min(position.y() / cellHeight(), double(kRows - 1))));
    m_currentColumn = int(std::floor(std::min(position.x() / cellWidth(), double(kColumns - 1))));
    if (const Emoticon* emoticon = currentEmoticon())
        QToolTip::showText(event->globalPosition().toPoint(), emoticon->id(), this);
    update();
}

void SelectEmoticonDialog::mouseReleaseEvent(QMouseEvent*)
{
    const Emoticon* emoticon = currentEmoticon();
    // A release over no emoticon keeps the picker open.
    if (emoticon == nullptr)
        return;
    // Announced before close(), which also sets off the picker's deletion.
    emit emoticonSelected(emoticon);
    close();
}

void SelectEmoticonDialog::leaveEvent(QEvent*)
{
    m_currentRow = -1;
    m_currentColumn = -1;
    update();
}

void SelectEmoticonDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    const bool dark = palette->isDark();
    painter.fillRect(rect(), palette->bg(dark ? 2 : 3));
    painter.drawImage(QPoint(0, 0), m_gridImage);
    if (m_currentRow != -1 && m_currentColumn != -1) {
        // The highlight is a translucent white laid over the emoticon, weaker on a dark palette.
        // It depends on the cell alone, so a cell without an emoticon is highlighted too.
        const QRectF cell(m_currentColumn * cellWidth(), m_currentRow * cellHeight(), cellWidth(), cellHeight());
        painter.fillRect(cell, dark ? QColor(255, 255, 255, 0x20) : QColor(255, 255, 255, 0x40));
    }
}

} // namespace input_pane_impl
