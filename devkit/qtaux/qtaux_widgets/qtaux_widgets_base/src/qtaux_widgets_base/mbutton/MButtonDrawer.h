#pragma once

#include <QImage>

class MButton;

// Composes an MButton's image from its icon, its text and its style's values:
// a rounded rectangle with an optional frame, the icon and the text inside
// the style's margins. Made on the stack for one composition.
class MButtonDrawer
{
public:
    explicit MButtonDrawer(const MButton* button);

    QImage image() const;
    QImage contentImage() const;
    QImage iconImage() const;
    QImage textImage() const;

private:
    const MButton* m_button;
};
