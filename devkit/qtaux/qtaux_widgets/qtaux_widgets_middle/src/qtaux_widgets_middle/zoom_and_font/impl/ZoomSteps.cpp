/*
 * Maps zoom percentages to slider positions: 125 is position 5, while 130 falls back to position
 * 3.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/ZoomSteps.h"

const QList<int>& ZoomSteps::steps()
{
    static const QList<int> steps = {75, 80, 90, 100, 110, 125, 150, 175, 200, 225, 250};
    return steps;
}

int ZoomSteps::positionOf(int zoom)
{
    const int position = steps().indexOf(zoom);
    return position >= 0 ? position : steps().indexOf(100);
}
