/*
 * Builds the lower part of the side bar as two stacked sections, each a header switch over a body
 * that the switch shows or hides. A section's constructor lays it out open and then applies the
 * stored state; its destructor writes the state back. The states are kept per profile, under a sub
 * key for each section, so they carry over when the side bar is deleted and built again.
 */
#include "side_bar/impl/BottomWidget.h"

#include "side_bar/impl/HeaderSwitch.h"
#include "side_bar/impl/RoomAutoTranslationsConfigurationWidget.h"
#include "side_bar/impl/SideBarPhrases.h"

#include "canned_responses_view/CannedResponsesView.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_context/ViewContext.h"

#include <QVBoxLayout>

namespace side_bar_impl {

namespace bottom_widget_cpp {

    // Both sections store their state under this one name; the sub key given to sectionPrefs()
    // keeps them apart.
    const QString& isCheckedName()
    {
        static const QString name = QStringLiteral("IsChecked");
        return name;
    }

    // The section's layout: the header over its body, which shows only while the header is checked.
    void layOutSection(HeaderSwitch* header, QWidget* body, QWidget* section)
    {
        // Sets the default before the body is attached. setWidget() then applies it to the body at
        // once, and later changes reach the body through the header's toggled signal.
        header->setChecked(true);
        header->setMargins(QMargins(8, 8, 8, 8));
        header->setWidget(body);
        auto* layout = new QVBoxLayout(section);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setAlignment(Qt::AlignTop);
        layout->addWidget(header);
        layout->addWidget(body);
    }

    // The profile name is read from the view context on each call, including the one made from a
    // section's destructor, so the context has to be alive then.
    UiPrefs sectionPrefs(ViewContext* viewContext, const char* subKey)
    {
        return UiPrefs(viewContext->profile()->profileName(), QLatin1String(subKey));
    }

} // namespace bottom_widget_cpp

RoomAutoTranslationsWidget::RoomAutoTranslationsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_headerSwitch(new HeaderSwitch(SideBarPhrases::automaticTranslation(), this))
    , m_configurationWidget(new RoomAutoTranslationsConfigurationWidget(viewContext, this))
{
    // Has to come before loadState(): it checks the header, so in the opposite order a section
    // stored as closed would open again.
    bottom_widget_cpp::layOutSection(m_headerSwitch, m_configurationWidget, this);
    loadState();
}

RoomAutoTranslationsWidget::~RoomAutoTranslationsWidget()
{
    // The header is a child widget and is deleted only in the base class destructor, after this
    // body, so its state can still be read here.
    saveState();
}

void RoomAutoTranslationsWidget::loadState()
{
    // Without a stored value the section starts open. The sub key must be the same as in
    // saveState(), or the state saved is never found again.
    m_headerSwitch->setChecked(bottom_widget_cpp::sectionPrefs(m_viewContext, "side_bar_RoomAutoTranslationsHeaderSwitch")
                                   .loadBool(bottom_widget_cpp::isCheckedName(), true));
}

void RoomAutoTranslationsWidget::saveState()
{
    bottom_widget_cpp::sectionPrefs(m_viewContext, "side_bar_RoomAutoTranslationsHeaderSwitch")
        .saveBool(bottom_widget_cpp::isCheckedName(), m_headerSwitch->isChecked());
}

CannedResponsesWidget::CannedResponsesWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_headerSwitch(new HeaderSwitch(SideBarPhrases::cannedResponses(), this))
    , m_cannedResponsesView(CannedResponsesView::create(viewContext, this))
{
    // The section's header already shows the title.
    m_cannedResponsesView->setTitleVisible(false);
    // Room for the search field and a response under its folders with its
    // buttons, so that Insert, Send and Copy stay in view.
    m_cannedResponsesView->setMinimumHeight(DpiInfo(this).scaledY(220));
    bottom_widget_cpp::layOutSection(m_headerSwitch, m_cannedResponsesView, this);
    loadState();
}

CannedResponsesWidget::~CannedResponsesWidget()
{
    // Runs before the base class deletes the header, so isChecked() still gives the last state.
    saveState();
}

void CannedResponsesWidget::loadState()
{
    // Also open by default. A stored false unchecks the header that layOutSection() checked, and
    // the toggled signal then hides the body.
    m_headerSwitch->setChecked(bottom_widget_cpp::sectionPrefs(m_viewContext, "side_bar_CannedResponsesWidget")
                                   .loadBool(bottom_widget_cpp::isCheckedName(), true));
}

void CannedResponsesWidget::saveState()
{
    bottom_widget_cpp::sectionPrefs(m_viewContext, "side_bar_CannedResponsesWidget")
        .saveBool(bottom_widget_cpp::isCheckedName(), m_headerSwitch->isChecked());
}

BottomWidget::BottomWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomAutoTranslationsWidget(new RoomAutoTranslationsWidget(viewContext, this))
    , m_cannedResponsesWidget(new CannedResponsesWidget(viewContext, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_roomAutoTranslationsWidget);
    layout->addWidget(m_cannedResponsesWidget);
}

// Passes on the view held by the section, so that the owner of this widget can reach it without
// knowing the section's layout.
CannedResponsesView* BottomWidget::cannedResponsesView() const
{
    return m_cannedResponsesWidget->cannedResponsesView();
}

} // namespace side_bar_impl
