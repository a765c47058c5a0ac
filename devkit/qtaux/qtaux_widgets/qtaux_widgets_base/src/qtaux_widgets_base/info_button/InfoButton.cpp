/*
 * Each click builds a fresh overlay from the info text held at that moment, so a text set while a
 * panel is open shows only in the next one. The queued connection runs onClicked() after the
 * button's own click handling has returned.
 */
#include "qtaux_widgets_base/info_button/InfoButton.h"

#include "qtaux_widgets_base/info_button/InfoButtonOverlay_p.h"
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"

#include "qtaux_glyphs/Glyphs.h"

InfoButton::InfoButton(QWidget* parent)
    : InfoButton(QString(), parent)
{
}

InfoButton::InfoButton(const QString& infoText, QWidget* parent)
    : MButton(parent)
    , m_infoText(infoText)
{
    setFocusPolicy(Qt::NoFocus);
    MButton::setIcon(Glyphs::information());
    setButtonStyle(InfoButtonStyle::instance());
    connect(this, &QAbstractButton::clicked, this, &InfoButton::onClicked, Qt::QueuedConnection);
}

InfoButton::~InfoButton() = default;

void InfoButton::setInfoText(const QString& infoText)
{
    if (infoText == m_infoText)
        return;
    m_infoText = infoText;
    update();
}

void InfoButton::clearInfoText()
{
    setInfoText(QString());
}

void InfoButton::onClicked()
{
    setCursor(Qt::ArrowCursor);
    auto* overlay = new InfoButtonOverlay(this);
    // The overlay's constructor only gives it a size, so it is placed here before it is shown.
    overlay->adjustGeometry();
    overlay->show();
    update();
}
