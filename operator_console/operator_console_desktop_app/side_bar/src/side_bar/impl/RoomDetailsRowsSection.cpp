/*
 * Stacks icon rows under a common title and keeps only those with text on screen. A derived class
 * creates its rows with addRow and fills them through setRowText; if it changes a row directly, it
 * must call updateVisibility itself. The title appears only in the copied text.
 */
#include "side_bar/impl/RoomDetailsRowsSection.h"

#include "side_bar/impl/RoomDetailsInfoWidget.h"
#include "side_bar/impl/RoomDetailsLayoutMetrics.h"

#include <QVBoxLayout>

namespace side_bar_impl {

// The title is passed as a function and called in toText, so the phrase is fetched at copy time.
RoomDetailsRowsSection::RoomDetailsRowsSection(const QString& (*title)(), QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_rowsLayout(new QVBoxLayout)
{
    const RoomDetailsLayoutMetrics metrics(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(metrics.rowSpacing);
    m_rowsLayout->setContentsMargins(metrics.contentsMargins);
    outer->addLayout(m_rowsLayout);
    setVisible(false);
}

// The section owns the row as its parent widget; the layout and m_rows keep the same order, so the
// copy matches the pane.
RoomDetailsInfoWidget* RoomDetailsRowsSection::addRow(const QString& toolTip)
{
    auto* row = new RoomDetailsInfoWidget(this);
    row->setIconToolTip(toolTip);
    row->setVisible(false);
    m_rowsLayout->addWidget(row);
    m_rows.append(row);
    return row;
}

void RoomDetailsRowsSection::setRowText(RoomDetailsInfoWidget* row, const QString& text)
{
    row->setText(text);
    updateVisibility();
}

void RoomDetailsRowsSection::clear()
{
    for (RoomDetailsInfoWidget* row : std::as_const(m_rows))
        row->clearText();
    updateVisibility();
}

// Emptiness is read from the rows' text, so the result does not depend on what was visible before.
void RoomDetailsRowsSection::updateVisibility()
{
    bool anyShown = false;
    for (RoomDetailsInfoWidget* row : std::as_const(m_rows)) {
        const bool shown = !row->isEmpty();
        row->setVisible(shown);
        anyShown = anyShown || shown;
    }
    setVisible(anyShown);
}

QString RoomDetailsRowsSection::toText() const
{
    QString text = m_title() + QStringLiteral(" {\n\n");
    for (const RoomDetailsInfoWidget* row : m_rows) {
        if (!row->isEmpty())
            text += row->plainText() + QLatin1Char('\n');
    }
    return text + QStringLiteral("\n}");
}

} // namespace side_bar_impl
