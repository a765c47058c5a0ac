/*
 * Offers the installed font families as clickable previews in a scrollable list. The constructor
 * builds a preview for each family that passes the fixed-pitch filter; a click on one leads to
 * onFontFamilyPreviewWidgetClicked(), which reports the family through done() and then schedules
 * the dialog's deletion.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/SelectFontFamilyDialog.h"

#include "qtaux_widgets_middle/zoom_and_font/impl/FontFamilyPreviewWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_widgets_base/layout/AdaptiveLayoutWidgetList.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QVBoxLayout>

SelectFontFamilyDialog::SelectFontFamilyDialog(bool isFixedPitchOnly, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Select Font Family - ") + QGuiApplication::applicationDisplayName());
    m_widgetList = new AdaptiveLayoutWidgetList(5, this);
    QList<QWidget*> previews;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (isFixedPitchOnly && !QFontDatabase::isFixedPitch(family))
            continue;
        auto* preview = new FontFamilyPreviewWidget(family, this);
        connect(preview, &FontFamilyPreviewWidget::clicked, this, &SelectFontFamilyDialog::onFontFamilyPreviewWidgetClicked);
        previews.append(preview);
    }
    m_widgetList->addWidgets(previews);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.scaledX(2), dpi.scaledY(2), dpi.scaledX(2), dpi.scaledY(2));
    layout->addWidget(new MScrollArea(m_widgetList, this));
}

void SelectFontFamilyDialog::onFontFamilyPreviewWidgetClicked()
{
    // A receiver may close the dialog at once.
    const QPointer<SelectFontFamilyDialog> self(this);
    // sender() names the clicked preview only while the slot runs from a signal; called directly,
    // it emits nothing but still closes the dialog.
    if (auto* preview = qobject_cast<FontFamilyPreviewWidget*>(sender()))
        emit done(preview->fontFamily());
    // Deferred, because this runs inside the clicked signal of a child preview, which an immediate
    // delete would destroy while it is still emitting.
    if (self)
        deleteLater();
}
