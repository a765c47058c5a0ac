#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A framed sample of a font family at a zoom ("125% Noto Sans" in that font);
// a click opens the family dialog in a tool widget, or raises the one that
// is open, which then reports its choice to this picker.
class FontPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FontPickerWidget(QWidget* parent = nullptr);

    const QString& fontFamily() const { return m_fontFamily; }
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    bool isFixedPitchOnly() const { return m_isFixedPitchOnly; }
    void setFixedPitchOnly(bool isFixedPitchOnly);
    QLabel* sampleLabel() const { return m_sampleLabel; }

public slots:
    void setFontFamily(const QString& fontFamily);
    void onClicked();

signals:
    void fontFamilyChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSampleLabel();

    QLabel* m_sampleLabel;
    QString m_fontFamily;
    int m_zoom = 100;
    bool m_isFixedPitchOnly = false;
};
