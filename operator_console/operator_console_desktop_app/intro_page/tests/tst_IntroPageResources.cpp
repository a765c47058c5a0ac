/*
 * Checks that the six SVG pictures of the intro page come from the application's resources
 * unchanged, then draws them all on one PNG sheet. The automatic half compares bytes, so it
 * notices a wrong or missing file. The sheet is only checked for being saved, and its looks are
 * left to a person.
 */
#include "intro_page/impl/IntroPageResources.h"

#include "qtaux_gui/DpiInfo.h"
#include "Screenshots.h"

#include "OcTest.h"
#include <QFile>
#include <QPainter>
#include <QTest>

class TestIntroPageResources : public QObject
{
    Q_OBJECT

private slots:
    void oneSetOfSixPictures();
    void pictures();
};

void TestIntroPageResources::oneSetOfSixPictures()
{
    const IntroPageResources& resources = IntroPageResources::instance();
    // Compares addresses, not contents: a second call has to hand back the same object.
    QCOMPARE(&IntroPageResources::instance(), &resources);
    const QList<QPair<const SvgIcon*, QString>> icons{
        {&resources.hero, "hero.svg"},
        {&resources.bgAway, "bg-away.svg"},
        {&resources.choosingServerIcon, "choosing-server-icon.svg"},
        {&resources.connectingIcon, "connecting-icon.svg"},
        {&resources.authenticatingIcon, "authenticating-icon.svg"},
        {&resources.loginButtonIcon, "login-button-icon.svg"},
    };
    for (const auto& [icon, fileName] : icons) {
        QVERIFY2(!icon->isNull(), qPrintable(fileName));
        QFile file(":/intro_page/" + fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The icon must keep the file's bytes as they are, since a later colour swap searches this
        // text.
        QCOMPARE(icon->data(), file.readAll());
    }
    // The dark palette swaps exactly this colour in the logo.
    QVERIFY(resources.hero.data().contains("#202020"));
}

// All six on one sheet, for a person to look at.
void TestIntroPageResources::pictures()
{
    const IntroPageResources& resources = IntroPageResources::instance();
    QImage sheet(760, 220, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&sheet);
    const DpiInfo dpi(96, 96, 1.0);
    painter.drawImage(QPoint(10, 10), resources.hero.toImage(QSizeF(353, 77), dpi, Qt::IgnoreAspectRatio));
    painter.drawImage(QPoint(380, 10), resources.bgAway.toImage(QSizeF(128, 128), dpi, Qt::IgnoreAspectRatio));
    painter.drawImage(QPoint(520, 10), resources.loginButtonIcon.toImage(QSizeF(32, 32), dpi, Qt::IgnoreAspectRatio));
    // Three pictures 128 wide at a step of 140 start at 10, 150 and 290, leaving gaps of 12.
    int x = 10;
    for (const SvgIcon* icon : {&resources.choosingServerIcon, &resources.connectingIcon, &resources.authenticatingIcon}) {
        painter.drawImage(QPoint(x, 100), icon->toImage(QSizeF(128, 96), dpi, Qt::IgnoreAspectRatio));
        x += 140;
    }
    // Painting has to end before the sheet is saved.
    painter.end();
    QVERIFY(sheet.save(Screenshots::pngPath("intro_page_pictures")));
}

OC_TEST_GUI_MAIN(TestIntroPageResources)
#include "tst_IntroPageResources.moc"
