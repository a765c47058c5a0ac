#include "options_gui_kit/impl/TitleTextWidget.h"

#include "DpiInfo.h"
#include "FontUtil.h"
#include "common/MLabel.h"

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
