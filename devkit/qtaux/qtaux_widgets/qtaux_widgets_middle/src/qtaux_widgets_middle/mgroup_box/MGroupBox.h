#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QWidget>

class MGroupBoxTitleWidget;

// The program's group box: a bold, accent-coloured title line on top (with an
// optional icon) and an optional toggle switch at the line's right end that
// enables or disables everything inside the box. A layout set on the box
// starts below the title line.
class MGroupBox : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBox(QWidget* parent = nullptr);
    MGroupBox(const QString& title, QWidget* parent);

    void setTitle(const QString& title);
    QString title() const;
    void setIcon(const SvgIcon& icon);

    // Checkable means the toggle is shown (so false while the box is not shown).
    void setCheckable(bool isCheckable);
    bool isCheckable() const;
    void setChecked(bool isChecked);
    bool isChecked() const;

    MGroupBoxTitleWidget* titleWidget() const { return m_titleWidget; }

    QSize sizeHint() const override;

public slots:
    // Enables the direct child widgets exactly when the box is checked.
    void adjust();

signals:
    void toggled(bool isChecked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTitleWidget();

    MGroupBoxTitleWidget* m_titleWidget;
};
