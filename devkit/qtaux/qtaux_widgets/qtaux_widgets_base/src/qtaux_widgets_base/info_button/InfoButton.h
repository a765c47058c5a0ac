#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

// The small round information button beside an input or option. Clicking it
// opens a tool-tip-like panel with its info text (the program's own rich
// text, links allowed) above and left of the button.
class InfoButton : public MButton
{
    Q_OBJECT

public:
    explicit InfoButton(QWidget* parent = nullptr);
    InfoButton(const QString& infoText, QWidget* parent);
    ~InfoButton() override;

    void setInfoText(const QString& infoText);
    void clearInfoText();
    const QString& infoText() const { return m_infoText; }

private slots:
    void onClicked();

private:
    QString m_infoText;
};
