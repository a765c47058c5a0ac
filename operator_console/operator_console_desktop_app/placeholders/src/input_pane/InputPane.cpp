/*
 * Makes an empty widget for one room that collects inserted text.
 */
#include "input_pane/InputPane.h"

InputPane* InputPane::create(qint64 roomId, ViewContext*, QWidget* parent)
{
    return new InputPane(roomId, parent);
}

InputPane::InputPane(qint64 roomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
{
    setObjectName(QStringLiteral("InputPanePlaceholder"));
    // A plain QWidget takes no focus by default; this policy accepts it by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

// Texts are joined without a separator: "a" and then "b" give "ab".
void InputPane::insertText(const QString& text)
{
    m_insertedText += text;
}
