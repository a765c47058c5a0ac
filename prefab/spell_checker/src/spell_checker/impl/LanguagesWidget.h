#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class MLabel;
class Profile;

namespace spell_checker_impl {

// The selected dictionaries as a clickable line ("Choose Languages" when
// none); a click opens a window with one check box per installed
// dictionary. Names are kept in code-unit order; names that are not
// installed drop out of the selection.
class LanguagesWidget : public QWidget
{
    Q_OBJECT
public:
    LanguagesWidget(Profile* profile, QWidget* parent);

    // Emits changed when the selection differs from before.
    void setSelectedLanguages(const QStringList& names);
    QStringList selectedLanguages() const;

signals:
    void changed();

private:
    void showLanguagesList();
    void updateLabel();

    Profile* m_profile;
    MLabel* m_label;
    QMap<QString, bool> m_languages;
};

} // namespace spell_checker_impl
