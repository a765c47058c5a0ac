#pragma once

#include <QImage>
#include <QObject>

class Emoticon;

// The process-wide service that makes the picture of an emoticon at a given
// height in device pixels, from the source EmoticonConfig names. Pictures
// are cached per emoticon and size. Safe to call from any thread.
class EmoticonRenderer : public QObject
{
    Q_OBJECT

public:
    static EmoticonRenderer* instance();

    // A null image when no picture can be made.
    virtual QImage render(const Emoticon* emoticon, int size) = 0;

protected:
    EmoticonRenderer() = default;
};
