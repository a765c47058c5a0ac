/*
 * Builds a section title from an elided label whose font is one step smaller, with DPI-scaled
 * margins around it; the layout and label belong to the widget.
 */
#include "options_gui_kit/impl/TitleTextWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_widgets_base/common/MLabel.h"

#include <QVBoxLayout>

namespace options_widget_impl {

TitleTextWidget::TitleTextWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* label = new MLabel(text, this);
    label->setElided(true);
    FontUtil::stepFontSize(-1, label);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).scaledMargins(8, 10, 4, 0));
    layout->addWidget(label);
}

} // namespace options_widget_impl
