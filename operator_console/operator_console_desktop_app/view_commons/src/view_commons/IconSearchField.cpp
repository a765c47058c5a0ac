/*
 * Reserves room for an icon in the text margin of a line edit and paints the icon there after the
 * base class has painted. The subclass supplies the icon and the storage for its two renderings.
 */
#include "view_commons/IconSearchField.h"

#include "qtaux_core/internationalization/CommonPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"

#include <QPainter>

namespace icon_search_field_cpp {

constexpr int kIconSide = 14;
constexpr int kIconInset = 5;

} // namespace icon_search_field_cpp

IconSearchField::IconSearchField(QWidget* parent)
    : QLineEdit(parent)
{
    using namespace icon_search_field_cpp;
    setPlaceholderText(CommonPhrases::search());
    const DpiInfo dpi(this);
    const QMargins margins = textMargins();
    // At scale 1 the text starts after 14 + 2 * 5 = 24 pixels: the icon with an inset on both
    // sides.
    setTextMargins(dpi.scaledX(kIconSide) + 2 * dpi.scaledX(kIconInset), margins.top(), dpi.scaledX(kIconInset),
                   margins.bottom());
}

void IconSearchField::paintEvent(QPaintEvent* event)
{
    using namespace icon_search_field_cpp;
    // The base class paints first, else its background would cover the icon.
    QLineEdit::paintEvent(event);
    const DpiInfo dpi(this);
    const MPalette* palette = MPalette::fromObject(this);
    Images& made = images();
    if (made.plain.isNull()) {
        made.plain = icon().toImage(QSizeF(kIconSide, kIconSide), dpi, Qt::IgnoreAspectRatio);
        made.tinted = HslFilter(0, 0, 0, palette->gray3()).apply(made.plain);
    }
    const QImage& image = palette->isDark() ? made.plain : made.tinted;
    if (image.isNull())
        return;
    // The image size is in device pixels: 28 at a ratio of 2 gives 14 logical ones, which a field
    // 24 high centres at y = 5.
    const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(dpi.scaledX(kIconInset), (height() - logical.height()) / 2.0), logical), image);
}
