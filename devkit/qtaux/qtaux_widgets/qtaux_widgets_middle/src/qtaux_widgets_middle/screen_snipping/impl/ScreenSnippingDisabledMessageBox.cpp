/*
 * Builds the refusal message box, opens it through ToolWidget under a key derived from the class
 * name, and sizes it by its text with the markup taken out.
 */
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingDisabledMessageBox.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QFontMetrics>
#include <QRegularExpression>

ScreenSnippingDisabledMessageBox::ScreenSnippingDisabledMessageBox(const QString& text, QWidget* parent)
    : MMessageBox(parent)
    , m_text(text)
{
    setWindowTitle(QStringLiteral("Feature Disabled"));
    setText(text);
}

void ScreenSnippingDisabledMessageBox::popup(const QString& text, QWidget* parent)
{
    const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("ScreenSnippingDisabledMessageBox::popup")));
    ToolWidget::popup([text, parent]() -> QWidget* { return new ScreenSnippingDisabledMessageBox(text, parent); },
                      parent, key, ToolWidgetOptions());
}

QSize ScreenSnippingDisabledMessageBox::sizeHint() const
{
    static const QRegularExpression tag(QStringLiteral("<.*?>"));
    QString plain = m_text;
    // Line breaks are converted before the tags go, or lines would run together: "a<br><b>bc</b>"
    // is measured as "a" above "bc". The tag pattern is non-greedy, so text between two tags
    // survives.
    plain.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    plain.remove(tag);
    QSize size = QFontMetrics(font()).size(0, plain);
    size.rwidth() += DpiInfo(this).scaledX(10);
    return size;
}
