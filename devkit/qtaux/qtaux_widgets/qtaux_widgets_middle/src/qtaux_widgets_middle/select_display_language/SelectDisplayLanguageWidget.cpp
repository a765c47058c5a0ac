/*
 * Offers the given languages as a column of radio buttons. Each button carries its language id as
 * a dynamic property, through which language(), setLanguage() and the toggle handler translate
 * between buttons and ids. After construction, a button that becomes checked is reported by
 * displayLanguageSelected(), whether the user or setLanguage() checked it.
 */
#include "qtaux_widgets_middle/select_display_language/SelectDisplayLanguageWidget.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QVBoxLayout>
#include <QVariant>

namespace select_display_language_widget_cpp {
const char* const languageIdProperty = "LanguageId";
}

SelectDisplayLanguageWidget::SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages, QWidget* parent)
    : QWidget(parent)
{
    using namespace select_display_language_widget_cpp;
    for (const Tr::LanguageId language : languages) {
        auto* radioButton = new MCheckBox(Tr::toLanguageName(language), this);
        radioButton->setMode(MCheckBox::RadioButton);
        radioButton->setProperty(languageIdProperty, static_cast<int>(language));
        m_radioButtons.append(radioButton);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (MCheckBox* radioButton : std::as_const(m_radioButtons))
        layout->addWidget(radioButton);
    // Done before the buttons are connected, so the initial choice emits no signal.
    setLanguage(Tr::language());
    for (MCheckBox* radioButton : std::as_const(m_radioButtons))
        connect(radioButton, &MCheckBox::toggled, this, &SelectDisplayLanguageWidget::onRadioButtonToggled);
}

Tr::LanguageId SelectDisplayLanguageWidget::language() const
{
    for (const MCheckBox* radioButton : m_radioButtons) {
        if (radioButton->isChecked())
            return languageOf(radioButton);
    }
    // Reached when no button is checked, as with an empty list.
    return Tr::English;
}

// A language that has no button leaves the current choice as it is.
void SelectDisplayLanguageWidget::setLanguage(Tr::LanguageId language)
{
    for (MCheckBox* radioButton : std::as_const(m_radioButtons)) {
        if (languageOf(radioButton) == language) {
            radioButton->setChecked(true);
            return;
        }
    }
}

void SelectDisplayLanguageWidget::onRadioButtonToggled(bool checked)
{
    // Buttons that go off are skipped, so a change reports the new language only.
    if (checked)
        emit displayLanguageSelected(language());
}

Tr::LanguageId SelectDisplayLanguageWidget::languageOf(const MCheckBox* radioButton)
{
    return static_cast<Tr::LanguageId>(
        radioButton->property(select_display_language_widget_cpp::languageIdProperty).toInt());
}
