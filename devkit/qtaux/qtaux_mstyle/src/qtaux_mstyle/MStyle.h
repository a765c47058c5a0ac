#pragma once

#include <QProxyStyle>

// The program's widget style: a proxy over the platform style that paints the
// standard controls in the flat look of the palette governing each widget
// (MPalette::fromObject). Elements it has no drawer for keep the platform
// look. Made once at start-up and installed on the application:
//     QApplication::setStyle(MStyle::create(QApplication::style()));
class MStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The new style on that base style, which it takes over; the caller owns
    // the result (QApplication does once it is installed).
    static QStyle* create(QStyle* baseStyle);

protected:
    explicit MStyle(QStyle* baseStyle);
};
