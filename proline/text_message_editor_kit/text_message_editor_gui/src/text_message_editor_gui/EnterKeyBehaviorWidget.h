#pragma once

#include "text_message_editor_core/EnterKeyBehavior.h"

#include <QWidget>

class MCheckBox;

// Chooses an Enter-key behaviour: two radio buttons ("Send by Enter", "New
// line by Enter") and, under the chosen one, the pair of check boxes for
// what Ctrl+Enter and Shift+Enter do. At least one new-line combination
// stays checked; the send pair may be all off (only the send button sends).
class EnterKeyBehaviorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EnterKeyBehaviorWidget(QWidget* parent);

    EnterKeyBehavior value() const;
    void setValue(const EnterKeyBehavior& value);

signals:
    void changed();

public slots:
    void onModified();
    void adjustControls();

private:
    MCheckBox* m_sendByEnterCheckBox;
    MCheckBox* m_newLineByCtrlEnterCheckBox;
    MCheckBox* m_newLineByShiftEnterCheckBox;
    MCheckBox* m_newLineByEnterCheckBox;
    MCheckBox* m_sendByCtrlEnterCheckBox;
    MCheckBox* m_sendByShiftEnterCheckBox;
};
