#pragma once

#include <QImage>
#include <QWidget>

#include "emoticons_core/Emoticon.h"

namespace input_pane_impl {

// The emoticon picker: a popup grid of the emoticons that have text codes,
// ten to a row, six rows, drawn once when it opens. Hovering highlights a
// cell and shows the emoticon's id; a click on an emoticon announces it and
// closes the picker. The picker deletes itself whenever it closes, with a
// choice or without.
class SelectEmoticonDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 6;

    // Builds the picker and shows it with its top-left corner at the global position.
    SelectEmoticonDialog(const QPoint& globalPos, QWidget* parent);

    // The emoticon of the highlighted cell, or null.
    const Emoticon* currentEmoticon() const;
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }

signals:
    void emoticonSelected(const Emoticon* emoticon);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawGridImage();
    double cellWidth() const;
    double cellHeight() const;

    int m_currentRow = -1;
    int m_currentColumn = -1;
    QImage m_gridImage;
};

} // namespace input_pane_impl
