#pragma once

#include <QWidget>

class MCheckBox;
class MComboBox;
class ModelEvent;
class ViewContext;

namespace side_bar_impl {

// The current room's automatic translation settings: the visitor's language
// and the translation switch. It shows only what the model holds and sends
// the operator's changes through the controller; showing never sends.
class RoomAutoTranslationsConfigurationWidget : public QWidget
{
public:
    RoomAutoTranslationsConfigurationWidget(ViewContext* viewContext, QWidget* parent);

    MComboBox* languageList() const { return m_languageList; }
    MCheckBox* translationSwitch() const { return m_translationSwitch; }

private:
    void fillLanguageList();
    void showCurrentRoomSettings();
    void onModelEvent(const ModelEvent& event);
    void sendSettings();

    ViewContext* m_viewContext;
    MComboBox* m_languageList;
    MCheckBox* m_translationSwitch;
};

} // namespace side_bar_impl
