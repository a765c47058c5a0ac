/*
 * Keeps the installed dictionaries in a map from name to selected state and shows the selected
 * ones as text. The map changes in two ways, through setSelectedLanguages and through a toggle in
 * the popup list, and both refresh the label before they emit changed. The names are read from
 * disk once, in the constructor.
 */
#include "spell_checker/impl/LanguagesWidget.h"

#include "spell_checker/impl/DictionariesFolder.h"
#include "spell_checker/impl/LanguagesListWidget.h"
#include "spell_checker/impl/SpellCheckerPhrases.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QHBoxLayout>

namespace spell_checker_impl {

LanguagesWidget::LanguagesWidget(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_label(new MLabel(this))
{
    m_label->setClickable(true);
    connect(m_label, &MLabel::clicked, this, &LanguagesWidget::showLanguagesList);
    m_label->setWordWrap(true);
    for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries())
        m_languages.insert(info.name(), false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 0);
}

void LanguagesWidget::setSelectedLanguages(const QStringList& names)
{
    // Taken before the flags are reset, to be compared with the outcome at the end.
    const QStringList before = selectedLanguages();
    for (bool& selected : m_languages)
        selected = false;
    for (const QString& name : names) {
        // Uses find because operator[] would add an unknown name to the map, and the popup would
        // then offer it.
        const auto found = m_languages.find(name);
        if (found != m_languages.end())
            found.value() = true;
    }
    updateLabel();
    // Both lists come in map order, so the order of names does not count: passing "B, A" while A
    // and B are selected emits nothing.
    if (selectedLanguages() != before)
        emit changed();
}

QStringList LanguagesWidget::selectedLanguages() const
{
    QStringList selected;
    for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
        if (it.value())
            selected.append(it.key());
    }
    return selected;
}

void LanguagesWidget::showLanguagesList()
{
    // The address of this widget is part of the key, so two such widgets in one profile have
    // different keys.
    const ToolWidgetKey key(QStringLiteral("LanguagesListWidget"), m_profile->profileName(),
                            QLatin1Char('[') + QString::number(quintptr(this)) + QLatin1Char(']'));
    // The nearest OptionsWidget above this one becomes the host; without one, host stays null.
    QWidget* host = nullptr;
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<OptionsWidget*>(ancestor) != nullptr) {
            host = ancestor;
            break;
        }
    }
    ToolWidget::popup(
        [this] {
            auto* list = new LanguagesListWidget(m_languages, this);
            // A toggle takes effect at once, with no confirming step. It always flips one state,
            // so changed needs no comparison here.
            connect(list, &LanguagesListWidget::changed, this, [this, list] {
                m_languages = list->languages();
                updateLabel();
                emit changed();
            });
            // The tool widget puts it in a scroll area of its own (default options).
            return list;
        },
        host, key);
}

void LanguagesWidget::updateLabel()
{
    const QStringList selected = selectedLanguages();
    m_label->setText(selected.isEmpty() ? SpellCheckerPhrases::chooseLanguages() : selected.join(QStringLiteral(", ")));
}

} // namespace spell_checker_impl
