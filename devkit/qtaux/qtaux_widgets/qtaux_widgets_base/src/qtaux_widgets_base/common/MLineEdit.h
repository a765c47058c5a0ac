#pragma once

#include <QLineEdit>

// The kit's single-line text field: the application font with the colour
// emoji font as fallback, and input-method hints that keep typed text out
// of prediction and auto-capitalisation.
class MLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MLineEdit(QWidget* parent = nullptr);
};
