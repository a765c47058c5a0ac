#pragma once

#include <QIconEngine>
#include <QPointer>
#include <QString>

#include <memory>

class MPalette;
class QSvgRenderer;

// The engine behind every QIcon made from an SvgIcon. It renders the SVG at
// the size and scale Qt asks for and, when the drawing is greyscale (black
// glyphs on a transparent background), recolours it with the palette colour
// of the icon mode: text level 0 for Normal and Active, level 2 for
// Disabled, the QPalette's highlighted text for Selected. Coloured drawings
// are shown as drawn. The palette is read at every rendering, so a palette
// rebuilt in place shows without a new QIcon. The document is parsed when
// first needed (most icons of hidden actions never are); copies and clones
// share it and the greyscale decision. GUI thread only.
class SvgIconEngine : public QIconEngine
{
public:
    // A null palette, or one destroyed later, means the application's.
    SvgIconEngine(const QByteArray& svgData, MPalette* palette);
    SvgIconEngine(const SvgIconEngine& other);
    SvgIconEngine& operator=(const SvgIconEngine& other);
    ~SvgIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool read(QDataStream& in) override;
    bool write(QDataStream& out) const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void virtual_hook(int id, void* data) override;

    struct IconData
    {
        enum Grayscale
        {
            Unknown = 0,
            Colored = 1,
            Gray = 2
        };

        // The parsed document, made from svgData on the first call.
        QSvgRenderer* renderer();

        QByteArray svgData;
        std::unique_ptr<QSvgRenderer> parsed;
        QPointer<MPalette> palette;
        QString key;
        int grayscale = Unknown;

        ~IconData();
    };

private:
    static QColor tintColor(const MPalette* palette, QIcon::Mode mode);

    std::shared_ptr<IconData> m_data;
};
