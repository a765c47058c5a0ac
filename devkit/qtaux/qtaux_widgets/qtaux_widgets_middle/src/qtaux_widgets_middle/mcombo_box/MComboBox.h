#pragma once

#include <QComboBox>

// The program's drop-down list: a QComboBox whose pop-up list has the family's
// scroll bars and paints its items in the colours of the governing MPalette,
// looked up at every paint, with an optional focus frame on the current item.
class MComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MComboBox(QWidget* parent = nullptr);

    void setItemFocusFrameVisible(bool isVisible);
    bool isItemFocusFrameVisible() const { return m_isItemFocusFrameVisible; }

private:
    bool m_isItemFocusFrameVisible = true;
};
