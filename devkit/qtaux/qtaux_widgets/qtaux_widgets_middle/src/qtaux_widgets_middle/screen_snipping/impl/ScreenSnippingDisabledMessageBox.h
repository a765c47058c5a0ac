#pragma once

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QString>

// Tells the user that the platform refused the screen-recording permission.
class ScreenSnippingDisabledMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    ScreenSnippingDisabledMessageBox(const QString& text, QWidget* parent);

    // Shows the box in a tool widget over the parent; an open one is raised instead.
    static void popup(const QString& text, QWidget* parent);

    QSize sizeHint() const override;

private:
    const QString m_text;
};
