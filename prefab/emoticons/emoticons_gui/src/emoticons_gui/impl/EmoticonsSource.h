#pragma once

// Where emoticon pictures come from, held as a plain int. Every decision
// compares with EmojiFont alone: any other value means Svg.
struct EmoticonsSource
{
    enum Value : int
    {
        // The emoticon's own SVG image (the initial source).
        Svg = 0,
        // The emoticon's character drawn with the emoji font.
        EmojiFont = 1,
    };
};
