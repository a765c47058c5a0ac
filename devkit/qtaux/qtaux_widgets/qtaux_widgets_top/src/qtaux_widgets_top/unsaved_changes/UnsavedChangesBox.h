#pragma once

#include "qtaux_widgets_middle/mmenu/MMenu.h"

// The question "Unsaved changes": a popup menu box centred over its window
// with a message and the buttons "Save" and "Don't Save" side by side.
// Shown with popup(); an answer closes and deletes it.
class UnsavedChangesBox : public MMenu
{
    Q_OBJECT

public:
    explicit UnsavedChangesBox(QWidget* parent);

    static QString titleText();
    static QString messageText();

signals:
    void done(bool isSaveRequested);
};
