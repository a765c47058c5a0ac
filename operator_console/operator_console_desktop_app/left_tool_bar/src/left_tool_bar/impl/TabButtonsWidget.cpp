/*
 * Keeps the view buttons and the ViewContext's current view in step, in both directions. A click
 * turns the button's place in buttons() into a view number and sets that view; a change of view,
 * from here or elsewhere, checks the button at the view's number and unchecks the others. The
 * order of buttons() must therefore match the numbers of CurrentViewIndex.
 */
#include "left_tool_bar/impl/TabButtonsWidget.h"

#include "left_tool_bar/impl/ChatsButton.h"
#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"

#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"

#include <QDebug>
#include <QVBoxLayout>

namespace left_tool_bar_impl {

TabButtonsWidget::TabButtonsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_chatsButton = new ChatsButton(viewContext, this);
    // Set by hand, as the view's change signal is connected only at the end of this constructor.
    m_chatsButton->setChecked(true);
    connect(m_chatsButton, &QAbstractButton::clicked, this, [this] { onTabButtonClicked(); });
    const LeftToolBarIcons& icons = LeftToolBarIcons::instance();
    m_teamButton = createTabButton(icons.m_team, ViewCommonsPhrases::team());
    m_visitorsButton = createTabButton(icons.m_visitors, ViewCommonsPhrases::visitors());
    m_locationButton = createTabButton(icons.m_location, ViewCommonsPhrases::location());
    m_eventsButton = createTabButton(icons.m_events, ViewCommonsPhrases::events());
    // buttons() reads all five pointers, which have no initial value, so it may be called only
    // once they are all made.
    for (MButton* button : buttons())
        layout->addWidget(button);

    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::RoomCreatedModelEvent)
            m_viewContext->setCurrentView(CurrentViewIndex::Chats);
    });
    connect(viewContext, &ViewContext::currentViewChanged, this, &TabButtonsWidget::onCurrentViewChanged);
}

QList<MButton*> TabButtonsWidget::buttons() const
{
    return {m_chatsButton, m_teamButton, m_visitorsButton, m_locationButton, m_eventsButton};
}

MButton* TabButtonsWidget::createTabButton(const SvgIcon& icon, const QString& toolTip)
{
    auto* button = new MButton(icon, this);
    button->setToolTip(toolTip);
    button->setButtonStyle(LeftToolBarButtonStyle::instance());
    // setChecked() has no effect on a button that is not checkable, so the current view could not
    // be marked without this.
    button->setCheckable(true);
    button->setClickOnPress(true);
    // Passing this as the receiver lets onTabButtonClicked() find the button through sender().
    connect(button, &QAbstractButton::clicked, this, [this] { onTabButtonClicked(); });
    return button;
}

void TabButtonsWidget::onTabButtonClicked()
{
    // Null if the method is called directly and not through a signal.
    auto* button = qobject_cast<MButton*>(sender());
    if (button == nullptr) {
        qCritical() << "button == nullptr";
        return;
    }
    // The third button, visitors, has index 2 and so selects the view numbered 2.
    const int index = int(buttons().indexOf(button));
    if (index < 0) {
        qCritical() << "Unhandled button";
        return;
    }
    m_viewContext->setCurrentView(CurrentViewIndex(index));
    // A click on the current view's button leaves it checked.
    onCurrentViewChanged(m_viewContext->currentViewIndex());
}

void TabButtonsWidget::onCurrentViewChanged(CurrentViewIndex view)
{
    // setChecked() does not emit clicked, so marking the buttons does not set the view again.
    const QList<MButton*> all = buttons();
    for (int i = 0; i < all.size(); ++i)
        all.at(i)->setChecked(i == view.value());
}

} // namespace left_tool_bar_impl
