#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// Paints a tag: a pill-shaped badge with a soft outer shadow, a border ring,
// a filled body and one line of centred text, as an image whose lengths are
// all in its own pixels (device pixel ratio 1; the caller sets its screen's).
class TagDrawer
{
public:
    TagDrawer();

    void setHeight(int height);
    void setMaximumWidth(int width);
    void setMargin(int margin);
    void setBorderWidth(int width);
    void setShadowWidth(int width);
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    void setFont(const QFont& font);
    void setBackgroundColor(const QColor& color);

    QImage draw();

    // The layout of the current settings (the text is rendered to measure it).
    int textSpacing() const;
    int width();
    QRect rect();
    QImage textImage();

private:
    int inset() const;
    QRect insetRect(int inset);
    void drawPill(QPainter* painter, const QRect& rect) const;

    int m_height = 64;
    int m_maximumWidth = -1;
    int m_margin = 0;
    QColor m_backgroundColor = QColor(0xFF419FD9u);
    int m_borderWidth = 2;
    QColor m_borderColor = Qt::white;
    int m_shadowWidth = 3;
    QColor m_shadowColor = Qt::black;
    QString m_text;
    QColor m_textColor = Qt::white;
    QFont m_font;
    QImage m_textImage;
};
