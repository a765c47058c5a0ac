/*
 * Builds a menu as a stack of sections holding rows, and decides what happens to the menu when a
 * row or a submenu's own action is triggered. Rows added through the public methods end up in
 * insertWidget(), which puts them into the last section, made on demand. Each new section rebuilds
 * the outer layout from the direct children, so child order is display order. Action rows hide the
 * menu and then delete it; a submenu's row leaves that to the submenu, which disposes of its
 * parent menu when it opens.
 */
#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include "qtaux_widgets_middle/mmenu/impl/MMenuParts.h"

#include "qtaux_widgets_middle/action_widget/impl/ActionWidget.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QVBoxLayout>

MMenu::MMenu(QWidget* parent)
    : MMenu(QString(), parent)
{
}

MMenu::MMenu(const QString& title, QWidget* parent)
    : PopupBox(parent)
    , m_menuAction(new MAction(title, this))
{
    setAutoResize(true);
    connect(m_menuAction, &QAction::triggered, this, &MMenu::onMenuActionTriggered);
}

QWidget* MMenu::currentSection()
{
    const auto sections = findChildren<mmenu_impl::MMenuSection*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sections.isEmpty())
        return sections.last();
    auto* section = new mmenu_impl::MMenuSection(this);
    relayout();
    return section;
}

void MMenu::relayout()
{
    // A widget can have only one layout, so the old one must go before the new one is installed.
    // Deleting a layout leaves its widgets alive.
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(6));
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow())
            layout->addWidget(widget);
    }
}

void MMenu::addSection()
{
    new mmenu_impl::MMenuSection(this);
    relayout();
}

void MMenu::addTitle(const QString& text)
{
    addWidget(new mmenu_impl::MMenuTitleWidget(text, this));
}

void MMenu::addText(const QString& text)
{
    addWidget(new mmenu_impl::MMenuTextWidget(text, this));
}

void MMenu::addAction(QAction* action)
{
    // The qualified call is needed: this class hides the base method, and an unqualified call
    // would recurse.
    QWidget::addAction(action);
    auto* row = new ActionWidget(action, this);
    addWidget(row);
    connectActionRow(row);
}

MAction* MMenu::addAction(const QString& text)
{
    auto* action = new MAction(text, this);
    addAction(action);
    return action;
}

MAction* MMenu::addAction(const SvgIcon& icon, const QString& text)
{
    auto* action = new MAction(icon, text, this);
    addAction(action);
    return action;
}

void MMenu::addActions(const QList<QAction*>& actions, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        for (QAction* action : actions)
            addAction(action);
        return;
    }
    auto* bar = new mmenu_impl::MMenuActionBar(actions, this);
    addWidget(bar);
    for (ActionWidget* row : bar->actionWidgets())
        connectActionRow(row);
}

void MMenu::addMenu(MMenu* menu)
{
    menu->hide();
    // Not passed to connectActionRow(): the trigger is handled by the submenu's
    // onMenuActionTriggered().
    addWidget(new ActionWidget(menu->menuAction(), this));
}

void MMenu::addWidget(QWidget* widget)
{
    insertWidget(-1, widget);
}

void MMenu::insertWidget(int index, QWidget* widget)
{
    static_cast<mmenu_impl::MMenuSection*>(currentSection())->insertWidget(index, widget);
}

void MMenu::clear()
{
    // A copy, since each delete changes the live child list. Actions are children too but no
    // widgets, so they outlive the rows.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow())
            delete widget;
    }
}

void MMenu::connectActionRow(ActionWidget* row)
{
    connect(row, &ActionWidget::beforeActionTrigger, this, &QWidget::hide);
    // Deferred, because the row and perhaps the action belong to this menu and are still in use
    // while the signal is delivered.
    connect(row->action(), &QAction::triggered, this, &QObject::deleteLater);
}

void MMenu::onMenuActionTriggered()
{
    auto* parentMenu = qobject_cast<MMenu*>(parentWidget());
    if (!parentMenu) {
        popup();
        return;
    }
    // Deferred deletion keeps the parent chain intact for the walk below.
    parentMenu->deleteLater();
    for (QWidget* ancestor = parentMenu->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<OverlayWidget*>(ancestor)) {
            popupOver(ancestor->parentWidget());
            return;
        }
    }
    qCritical() << "OverlayWidget not found in parent chain";
    popup();
}
