#pragma once

// Font size helpers.
class FontUtil
{
public:
    // pixels × 72 ÷ dots per inch.
    static double pixelsToPoints(int pixels, double dpi) { return pixels * 72.0 / dpi; }
};
