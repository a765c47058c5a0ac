#pragma once

#include <QList>

// The zoom levels a text block can be shown at, in percent, ascending.
class ZoomSteps
{
public:
    static const QList<int>& steps();
    // The slider position of a zoom; the 100 % position for a zoom between steps.
    static int positionOf(int zoom);
};
