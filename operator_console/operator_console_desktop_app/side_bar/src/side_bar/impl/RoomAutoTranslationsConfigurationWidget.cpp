/*
 * Shows the current room's translation settings and sends the operator's changes to the chat
 * server. Model events, a change of room and a new language list lead to
 * showCurrentRoomSettings(), which fills the controls with their signals blocked. A change made by
 * the operator does emit a signal, and sendSettings() then sends the language and the switch
 * together. Without the blocking, showing a room would send its settings back.
 */
#include "side_bar/impl/RoomAutoTranslationsConfigurationWidget.h"

#include "side_bar/impl/SideBarPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "controller/Controller.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"
#include "model_core/model_events/ModelEvents.h"
#include "view_context/ViewContext.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace side_bar_impl {

RoomAutoTranslationsConfigurationWidget::RoomAutoTranslationsConfigurationWidget(ViewContext* viewContext,
                                                                                 QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_languageList(new MComboBox(this))
    , m_translationSwitch(new MCheckBox(MCheckBox::ToggleSwitch, this))
{
    m_translationSwitch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    fillLanguageList();
    connect(registry, &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged, this,
            &RoomAutoTranslationsConfigurationWidget::fillLanguageList);

    auto* grid = new QGridLayout(this);
    const int vertical = DpiInfo(this).scaledY(12);
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(margins.left(), vertical, margins.right(), vertical);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(SideBarPhrases::visitorLanguage(), this), 0, 0);
    grid->addWidget(m_languageList, 0, 1);
    grid->addWidget(new QLabel(SideBarPhrases::translation(), this), 1, 0);
    grid->addWidget(m_translationSwitch, 1, 1);

    // Runs before the controls are connected to sendSettings(); the signals above and below cover
    // only later changes.
    showCurrentRoomSettings();
    connect(m_viewContext, &ViewContext::currentRoomChanged, this,
            &RoomAutoTranslationsConfigurationWidget::showCurrentRoomSettings);
    connect(m_viewContext->model(), &Model::modelEvent, this, &RoomAutoTranslationsConfigurationWidget::onModelEvent);
    connect(m_languageList, &QComboBox::currentTextChanged, this,
            &RoomAutoTranslationsConfigurationWidget::sendSettings);
    connect(m_translationSwitch, &MCheckBox::toggled, this, &RoomAutoTranslationsConfigurationWidget::sendSettings);
}

void RoomAutoTranslationsConfigurationWidget::fillLanguageList()
{
    {
        // Clearing and refilling changes the current text, which would otherwise send a passing
        // entry as the visitor's language.
        const QSignalBlocker blocker(m_languageList);
        m_languageList->clear();
        m_languageList->insertItem(0, SideBarPhrases::notDetected());
        // The operator cannot pick the "not detected" entry, but showCurrentRoomSettings() can
        // still select it by its index 0.
        if (auto* model = qobject_cast<QStandardItemModel*>(m_languageList->model()))
            model->item(0)->setEnabled(false);
        m_languageList->insertItems(1, RoomTranslationLanguageCodeRegistry::instance()->availableLanguageNames());
    }
    // Refilling has lost the selection, so it is taken from the room again.
    showCurrentRoomSettings();
}

void RoomAutoTranslationsConfigurationWidget::showCurrentRoomSettings()
{
    Room* room = m_viewContext->currentRoom();
    // The controls are only disabled here; they keep the values last shown.
    if (!room || !room->translationSettings().isAvailable()) {
        setEnabled(false);
        return;
    }
    const RoomTranslationSettings& settings = room->translationSettings();
    {
        const QSignalBlocker blocker(m_languageList);
        const QString name = RoomTranslationLanguageCodeRegistry::instance()->languageNameByCode(settings.languageCode());
        // Without a name for the code, entry 0 is selected. A name that is not in the list gives
        // -1, and the selection then stays as it was.
        const int index = name.isEmpty() ? 0 : m_languageList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_languageList->setCurrentIndex(index);
    }
    {
        const QSignalBlocker blocker(m_translationSwitch);
        m_translationSwitch->setChecked(settings.isEnabled());
        // Translation cannot be switched while the visitor's language is unknown. Once settings
        // with a language code are shown, the switch opens up.
        m_translationSwitch->setEnabled(!settings.languageCode().isEmpty());
    }
    setEnabled(true);
}

void RoomAutoTranslationsConfigurationWidget::onModelEvent(const ModelEvent& event)
{
    // The type is tested first because the cast is valid only for that event. Changes in rooms
    // other than the current one are ignored.
    if (event.type() == ModelEventType::RoomTranslationSettingsChangedModelEvent && m_viewContext->currentRoom()
        && static_cast<const RoomTranslationSettingsChangedModelEvent&>(event).roomId() == m_viewContext->currentRoomId())
        showCurrentRoomSettings();
}

void RoomAutoTranslationsConfigurationWidget::sendSettings()
{
    Room* room = m_viewContext->currentRoom();
    // The same condition as for showing, so nothing is sent for a room whose settings are not on
    // display.
    if (!room || !room->translationSettings().isAvailable())
        return;
    // Both values are read from the controls, so changing one sends the other along as it stands.
    // The list holds names, while the server is sent the code.
    const QString code = RoomTranslationLanguageCodeRegistry::instance()->languageCodeByName(m_languageList->currentText());
    m_viewContext->controller()->sendChangeRoomTranslationSettingsToChatServer(room->roomId(),
                                                                               m_translationSwitch->isChecked(), code);
}

} // namespace side_bar_impl
