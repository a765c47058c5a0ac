/*
 * A line edit in the application font with emoji fallback, asking input methods not to store,
 * capitalise or predict text.
 */
#include "MLineEdit.h"

#include "FontUtil.h"
#include "Typography.h"

MLineEdit::MLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFont(FontUtil::withFallbackFamilies(Typography::instance()->applicationFont(), Typography::instance()->emojiFont()));
    setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
