#pragma once

#include "qtaux_core/internationalization/Tr.h"

#include <QList>
#include <QWidget>

class MCheckBox;

// A vertical column of radio buttons, one per offered display language
// (named in their own language), exactly one checked once one was picked.
class SelectDisplayLanguageWidget : public QWidget
{
    Q_OBJECT

public:
    SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages, QWidget* parent);

    // The language of the first checked button; English when none is checked.
    Tr::LanguageId language() const;
    // Checks the first button of that language; unknown languages change nothing.
    void setLanguage(Tr::LanguageId language);

    const QList<MCheckBox*>& radioButtons() const { return m_radioButtons; }

signals:
    void displayLanguageSelected(Tr::LanguageId language);

private slots:
    void onRadioButtonToggled(bool checked);

private:
    static Tr::LanguageId languageOf(const MCheckBox* radioButton);

    QList<MCheckBox*> m_radioButtons;
};
