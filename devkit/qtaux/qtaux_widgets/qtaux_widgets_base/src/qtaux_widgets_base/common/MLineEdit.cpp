#include "qtaux_widgets_base/common/MLineEdit.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/Typography.h"

#include <QFontInfo>

MLineEdit::MLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QFont font = Typography::instance()->applicationFont();
    // The application font may name no family or only an alias ("Sans
    // Serif") that no installed family matches exactly; the family the system
    // resolves it to goes first, or every character, digits included, would
    // be taken from the emoji font.
    const QString resolved = QFontInfo(font).family();
    QStringList families = font.families().isEmpty() && !font.family().isEmpty() ? QStringList{font.family()}
                                                                                 : font.families();
    if (!families.contains(resolved))
        families.prepend(resolved);
    font.setFamilies(families);
    setFont(FontUtil::withFallbackFamilies(font, Typography::instance()->emojiFont()));
    setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
