#pragma once

#include <QImage>
#include <QLineEdit>

class SvgIcon;

// A search line edit with a magnifier painted at its left, inside the text
// margin: white on a dark palette, the palette's third grey otherwise. The
// two pictures are rendered once per subclass, at its first paint, and kept.
class IconSearchField : public QLineEdit
{
public:
    explicit IconSearchField(QWidget* parent);

    // The pictures of one kind of search field, made on its first paint.
    struct Images
    {
        QImage plain;
        QImage tinted;
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual Images& images() const = 0;
    virtual const SvgIcon& icon() const = 0;
};
