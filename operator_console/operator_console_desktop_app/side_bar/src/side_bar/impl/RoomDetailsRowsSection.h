#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace side_bar_impl {

class RoomDetailsInfoWidget;

// A room details section of icon rows: empty rows hide, and the section hides
// while all its rows are empty.
class RoomDetailsRowsSection : public QWidget
{
public:
    RoomDetailsRowsSection(const QString& (*title)(), QWidget* parent);

    void clear();
    // The title, then the non-empty rows, one a line, in braces.
    QString toText() const;

    const QList<RoomDetailsInfoWidget*>& rows() const { return m_rows; }

protected:
    RoomDetailsInfoWidget* addRow(const QString& toolTip);
    void setRowText(RoomDetailsInfoWidget* row, const QString& text);
    void updateVisibility();

private:
    const QString& (*m_title)();
    QVBoxLayout* m_rowsLayout;
    QList<RoomDetailsInfoWidget*> m_rows;
};

} // namespace side_bar_impl
