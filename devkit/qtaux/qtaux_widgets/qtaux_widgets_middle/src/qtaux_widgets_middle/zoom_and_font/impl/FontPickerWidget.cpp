/*
 * Holds a font family and a zoom and shows both as a label set in that font. setFontFamily()
 * serves callers and the dialog's done() signal alike, so a choice made either way updates the
 * sample and emits fontFamilyChanged(). setZoom() updates the sample without a signal.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/FontPickerWidget.h"

#include "qtaux_widgets_middle/zoom_and_font/impl/SelectFontFamilyDialog.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

FontPickerWidget::FontPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_sampleLabel(new QLabel(this))
    , m_fontFamily(QFontInfo(QGuiApplication::font()).family())
{
    // The family comes from the settings and from the fonts' own names.
    m_sampleLabel->setTextFormat(Qt::PlainText);
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverHighlightEnabled(true);
    watcher->setPressHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &FontPickerWidget::onClicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).scaled(QMargins(4, 4, 4, 4)));
    layout->addWidget(m_sampleLabel);
    updateSampleLabel();
}

void FontPickerWidget::setFontFamily(const QString& fontFamily)
{
    // Choosing the current family again emits nothing, so receivers hear of real changes only.
    if (fontFamily == m_fontFamily)
        return;
    m_fontFamily = fontFamily;
    updateSampleLabel();
    emit fontFamilyChanged();
}

void FontPickerWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateSampleLabel();
}

void FontPickerWidget::setFixedPitchOnly(bool isFixedPitchOnly)
{
    // Read when a dialog is created, so a dialog already open keeps the list it was built with.
    m_isFixedPitchOnly = isFixedPitchOnly;
}

void FontPickerWidget::updateSampleLabel()
{
    // Starts from the application font each time, not from the label's, so that scaling does not
    // add up: 150 and then 200 gives a factor of 2, not 3.
    QFont font = QGuiApplication::font();
    font.setFamily(m_fontFamily);
    FontUtil::scaleFontSize(m_zoom / 100.0, &font);
    m_sampleLabel->setFont(font);
    m_sampleLabel->setText(QString::number(m_zoom) + QStringLiteral("% ") + font.family());
}

void FontPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintUtil::drawFrame(MPalette::fromObject(this)->desaturatedBg6(), &painter);
}

void FontPickerWidget::onClicked()
{
    // Built from a fixed string, so the key is the same for every picker.
    const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(QStringLiteral("FontPickerWidget::onClicked")));
    ToolWidget* toolWidget = ToolWidget::popup(
        [this]() -> QWidget* { return new SelectFontFamilyDialog(m_isFixedPitchOnly, this); }, window(), key,
        ToolWidgetOptions());
    // One dialog serves every picker: it answers the one that opened it last.
    if (auto* dialog = toolWidget->findChild<SelectFontFamilyDialog*>()) {
        // Drops all earlier receivers of done(). Otherwise the dialog would also change the picker
        // that opened it before, and opening it twice from one picker would connect that picker
        // twice.
        disconnect(dialog, &SelectFontFamilyDialog::done, nullptr, nullptr);
        connect(dialog, &SelectFontFamilyDialog::done, this, &FontPickerWidget::setFontFamily);
    }
}
