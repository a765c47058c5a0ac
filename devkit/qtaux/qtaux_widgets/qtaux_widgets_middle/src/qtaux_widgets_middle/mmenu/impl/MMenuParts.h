#pragma once

#include "qtaux_widgets_base/popup_box/PopupBoxSection.h"

#include <QList>
#include <QWidget>

class ActionWidget;
class QAction;
class QLabel;

namespace mmenu_impl {

// The colour of the lines between menu rows.
QColor separatorColor(const QWidget* widget);

// A rounded section of a menu: a vertical list of rows with a line above each.
class MMenuSection : public PopupBoxSection
{
    Q_OBJECT

public:
    explicit MMenuSection(QWidget* parent);

    void addWidget(QWidget* widget);
    void insertWidget(int index, QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A centred, elided title row.
class MMenuTitleWidget : public QWidget
{
public:
    MMenuTitleWidget(const QString& text, QWidget* parent);
};

// A word-wrapped text row in the palette's text colour.
class MMenuTextWidget : public QWidget
{
    Q_OBJECT

public:
    MMenuTextWidget(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QLabel* label() const { return m_label; }

private:
    void refreshColor();

    QLabel* m_label;
};

// Actions side by side with centred content, destructive ones first.
class MMenuActionBar : public QWidget
{
    Q_OBJECT

public:
    MMenuActionBar(const QList<QAction*>& actions, QWidget* parent);

    QList<ActionWidget*> actionWidgets() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mmenu_impl
