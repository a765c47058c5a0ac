/*
 * Keeps a zoom value in step with a slider and a font picker. The slider and the default button
 * both go through setZoom(), which clamps, stores, refreshes the controls and then emits
 * changed(). The family takes another path: it is stored in the picker alone, whose
 * fontFamilyChanged signal comes back here and is passed on as changed().
 */
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"

#include "qtaux_widgets_middle/zoom_and_font/impl/FontPickerWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/ZoomSteps.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

ZoomAndFontWidget::ZoomAndFontWidget(QWidget* parent)
    : QWidget(parent)
    , m_defaultFontFamily(QFontInfo(QGuiApplication::font()).family())
    , m_slider(new QSlider(this))
    , m_defaultButton(new MButton(CommonPhrases::defaultText(), this))
    , m_fontPicker(new FontPickerWidget(this))
{
    m_defaultButton->setButtonStyle(MButtonStyleBase::instance());
    m_slider->setOrientation(Qt::Horizontal);
    // The slider counts positions in the step list, not percent: position 0 is 75 %, position 5 is
    // 125 %.
    m_slider->setRange(0, ZoomSteps::steps().size() - 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(4));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_slider);
    row->addWidget(m_defaultButton);
    layout->addLayout(row);
    layout->addWidget(m_fontPicker);

    connect(m_slider, &QAbstractSlider::valueChanged, this, &ZoomAndFontWidget::onZoomSliderValueChanged);
    connect(m_defaultButton, &QAbstractButton::clicked, this, &ZoomAndFontWidget::onDefaultButtonClicked);
    connect(m_fontPicker, &FontPickerWidget::fontFamilyChanged, this, &ZoomAndFontWidget::onFontComboBoxCurrentFontChanged);
    updateControls();
}

int ZoomAndFontWidget::boundedZoom(int zoom)
{
    const QList<int>& steps = ZoomSteps::steps();
    // 40 becomes 75 and 900 becomes 250, while 130 stays 130 although it is no step.
    return qBound(steps.first(), zoom, steps.last());
}

void ZoomAndFontWidget::setZoom(int zoom)
{
    const int clamped = boundedZoom(zoom);
    // Compared after clamping, so asking for 300 when the zoom is already 250 emits nothing.
    if (clamped == m_zoom)
        return;
    m_zoom = clamped;
    updateControls();
    emit changed();
}

QString ZoomAndFontWidget::fontFamily() const
{
    return m_fontPicker->fontFamily();
}

void ZoomAndFontWidget::setFontFamily(const QString& fontFamily)
{
    m_fontPicker->setFontFamily(fontFamily);
}

void ZoomAndFontWidget::setDefaultFontFamily(const QString& fontFamily)
{
    // Only remembered for the default button; the family on show does not change.
    m_defaultFontFamily = fontFamily;
    updateControls();
}

void ZoomAndFontWidget::setFixedPitchOnly(bool isFixedPitchOnly)
{
    m_fontPicker->setFixedPitchOnly(isFixedPitchOnly);
}

void ZoomAndFontWidget::updateControls()
{
    {
        // Showing the zoom is no request to change it: a zoom between the
        // steps would be moved onto the step the slider shows.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(ZoomSteps::positionOf(m_zoom));
    }
    m_fontPicker->setZoom(m_zoom);
}

void ZoomAndFontWidget::onZoomSliderValueChanged()
{
    // The 100 is the fallback for a position outside the list.
    setZoom(ZoomSteps::steps().value(m_slider->value(), 100));
}

void ZoomAndFontWidget::onDefaultButtonClicked()
{
    // Zoom and family each emit changed() for themselves, so a receiver may hear it twice, the
    // first time with the old family still set.
    setZoom(100);
    m_fontPicker->setFontFamily(m_defaultFontFamily);
}

void ZoomAndFontWidget::onFontComboBoxCurrentFontChanged()
{
    updateControls();
    emit changed();
}
