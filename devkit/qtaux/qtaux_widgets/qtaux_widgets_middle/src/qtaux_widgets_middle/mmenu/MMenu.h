#pragma once

#include "qtaux_widgets_base/popup_box/PopupBox.h"

#include <QList>
#include <QScrollArea> // completes the popup box's guarded scroll-area pointer

class ActionWidget;
class MAction;
class QAction;
class SvgIcon;

// The kit's palette-aware menu: a popup box shown in an overlay over its
// window at the mouse cursor, made of rounded sections holding title rows,
// text rows, action rows and bars of actions side by side. A triggered row
// hides the menu before its action runs and deletes it afterwards. Also
// carries small confirmation boxes (a text and a bar of buttons).
class MMenu : public PopupBox
{
    Q_OBJECT

public:
    explicit MMenu(QWidget* parent = nullptr);
    MMenu(const QString& title, QWidget* parent);

    // Stands for the menu inside a parent menu; its text is the title.
    MAction* menuAction() const { return m_menuAction; }

    void addSection();
    void addTitle(const QString& text);
    void addText(const QString& text);
    void addAction(QAction* action);
    MAction* addAction(const QString& text);
    MAction* addAction(const SvgIcon& icon, const QString& text);
    // Vertical: one row per action; horizontal: one bar of them.
    void addActions(const QList<QAction*>& actions, Qt::Orientation orientation);
    void addMenu(MMenu* menu);
    void addWidget(QWidget* widget);
    void insertWidget(int index, QWidget* widget);
    void clear();

private slots:
    void onMenuActionTriggered();

private:
    QWidget* currentSection();
    void relayout();
    void connectActionRow(ActionWidget* row);

    MAction* m_menuAction;
};
