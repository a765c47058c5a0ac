#pragma once

#include "text_message_editor_core/EnterKeyBehavior.h"

#include <QFont>
#include <QObject>

class QPaintDevice;

// What the host tells the message editor. The editor re-applies font and
// writing direction on updated(); everything else it reads at each use.
class TextMessageEditorViewConfig : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageEditorViewConfig(QObject* parent);

    virtual EnterKeyBehavior enterKeyBehavior() = 0;
    // The fonts sized for the paint device's screen.
    virtual QFont font(const QPaintDevice* device) = 0;
    virtual QFont secondaryFont(const QPaintDevice* device) = 0;
    virtual bool isRightToLeft() = 0;
    // Stores a new writing direction in the host's settings.
    virtual void setLayoutDirection(Qt::LayoutDirection direction) = 0;
    // True: emoticons leave and enter the editor as text codes such as ":-)";
    // false: as their emoji characters.
    virtual bool useSymbolicEmoticons() = 0;
    // Whether pasted or dropped files and images are accepted.
    virtual bool isFileDropEnabled() = 0;
    // Whether the context menu is the palette-aware popup menu.
    virtual bool useMMenuContextMenu();

signals:
    void updated();
};
