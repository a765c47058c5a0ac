#pragma once

#include <QString>
#include <QWidget>

class FontPickerWidget;
class MButton;
class QSlider;

// Chooses a zoom level (a slider over the zoom steps and a button back to the
// defaults) and a font family for a block of text, showing the choice as a
// sample. Options pages load it with setZoom/setFontFamily and read it back.
class ZoomAndFontWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomAndFontWidget(QWidget* parent = nullptr);

    int zoom() const { return m_zoom; }
    // Clamped to the first and last step, not snapped to a step.
    void setZoom(int zoom);
    // The zoom clamped so: how a stored zoom (any number a user wrote) is
    // applied to the text it sizes.
    static int boundedZoom(int zoom);
    QString fontFamily() const;
    void setFontFamily(const QString& fontFamily);
    void setDefaultFontFamily(const QString& fontFamily);
    const QString& defaultFontFamily() const { return m_defaultFontFamily; }
    void setFixedPitchOnly(bool isFixedPitchOnly);

    QSlider* slider() const { return m_slider; }
    MButton* defaultButton() const { return m_defaultButton; }
    FontPickerWidget* fontPicker() const { return m_fontPicker; }

signals:
    void changed();

private slots:
    void onZoomSliderValueChanged();
    void onDefaultButtonClicked();
    void onFontComboBoxCurrentFontChanged();

private:
    void updateControls();

    QString m_defaultFontFamily;
    int m_zoom = 100;
    QSlider* m_slider;
    MButton* m_defaultButton;
    FontPickerWidget* m_fontPicker;
};
