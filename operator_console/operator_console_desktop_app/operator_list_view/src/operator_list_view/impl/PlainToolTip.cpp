/*
 * Turns text that Qt would render as markup into HTML that displays it literally.
 */
#include "operator_list_view/impl/PlainToolTip.h"

#include <QTextDocument>

namespace operator_list_view_impl {

QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaping leaves no tag, so without the qt element Qt would take the result for plain text
    // and show "&lt;" instead of "<".
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace operator_list_view_impl
