/*
 * Checks that the icons named by the parser's matchers exist, load and can be drawn. One helper
 * gathers name and path pairs from the shared parser; the file check walks that list, and the
 * sheet painter lays the same list out as a grid for a light and a dark palette. A separate case
 * builds a matcher whose icon does not exist and requires a null icon and a single warning, while
 * matching goes on working.
 */
#include "user_agent_http_header_parser/impl/IconProvider.h"
#include "user_agent_http_header_parser/impl/UserAgentParser.h"

#include "qtaux_gui/ImageResource.h"
#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "Screenshots.h"

#include "OcTest.h"
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTest>

using namespace user_agent_http_header_parser;

namespace tst_user_agent_icons_cpp {

// Every icon path the lists can give, with the name shown beside it.
QList<QPair<QString, QString>> allIcons()
{
    const UserAgentParser* parser = UserAgentParser::instance();
    QList<QPair<QString, QString>> icons;
    for (const OsMatcher* matcher : parser->osMatchers().matchers())
        icons.append({matcher->name(), matcher->iconPath()});
    for (const BrowserMatcher* matcher : parser->browserMatchers().matchers())
        icons.append({matcher->name(), matcher->iconPath()});
    // The robot entry is taken from the first robot matcher only, so that list must not be empty.
    icons.append({QStringLiteral("robot"), parser->botMatchers().matchers().first()->iconPath()});
    icons.append({QStringLiteral("unknown"), IconProvider::unknownIconPath()});
    return icons;
}

// Draws every entry of allIcons into a grid filled row by row, with the colours of the default
// palette or of one built dark from a mid grey.
QImage iconSheet(bool dark)
{
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    const QList<QPair<QString, QString>> icons = allIcons();
    const int columns = 4;
    const int cellWidth = 230;
    const int cellHeight = 22;
    // Rounds up so that a partly filled last row still gets its space: 197 icons in 4 columns make
    // (197 + 3) / 4 = 50 rows, a sheet of 920 by 1100 pixels.
    const int rows = (icons.size() + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(palette.bg0());
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(palette.text1());
    for (int i = 0; i < icons.size(); ++i) {
        // Column is the remainder and row the quotient, plus a small margin: icon 5 lies in column
        // 1 of row 1, at (234, 25).
        const QPoint origin((i % columns) * cellWidth + 4, (i / columns) * cellHeight + 3);
        ImageResource resource;
        // An icon that fails to load leaves its place blank, and its name is still drawn. The
        // image is scaled into the 16 by 16 rectangle whatever its own size.
        if (resource.tryLoad(icons.at(i).second))
            painter.drawImage(QRect(origin, QSize(16, 16)), resource.image(DpiInfo(96, 96, 2.0)));
        // The text starts 22 pixels right of the icon's left edge and ends at the cell border: 4 +
        // 22 + 204 = 230.
        painter.drawText(QRect(origin + QPoint(22, 0), QSize(cellWidth - 26, 16)), Qt::AlignVCenter,
                         icons.at(i).first);
    }
    return sheet;
}

} // namespace tst_user_agent_icons_cpp

// The icon set: a file for every name, missing icons, and the sheet of all
// icons on both palettes.
class TestUserAgentIcons : public QObject
{
    Q_OBJECT

private slots:
    void everyNameHasItsIconInEveryScale();
    void missingIconIsNullWithOneWarning();
    void iconSheet();
};

void TestUserAgentIcons::everyNameHasItsIconInEveryScale()
{
    using namespace tst_user_agent_icons_cpp;
    const QList<QPair<QString, QString>> icons = allIcons();
    // System and browser matchers plus the robot and unknown entries, 197 in all. Adding or
    // removing a matcher means changing this sum and the path count below.
    QCOMPARE(icons.size(), 82 + 113 + 2);
    QSet<QString> paths;
    for (const auto& [name, path] : icons) {
        paths.insert(path);
        // The empty suffix stands for the base file, so three files are needed for each path.
        for (const QString& suffix : {QString(), QStringLiteral("-@1.5x"), QStringLiteral("-@2x")}) {
            const QString file = ImageResource::variantFileName(path, suffix);
            QVERIFY2(QFile::exists(file), qPrintable(name + ": " + file));
        }
        const QImage icon = ImageResource::loadImage(path, QString());
        QCOMPARE(icon.size(), QSize(16, 16));
    }
    // The set has as many paths as the list has entries, so no two names share an icon file.
    QCOMPARE(paths.size(), 197);
    // Every matcher loaded its icon.
    for (const OsMatcher* matcher : UserAgentParser::instance()->osMatchers().matchers())
        QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->name()));
    for (const BrowserMatcher* matcher : UserAgentParser::instance()->browserMatchers().matchers())
        QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->name()));
}

void TestUserAgentIcons::missingIconIsNullWithOneWarning()
{
    // Called before the capture starts, so that messages logged during this call are not counted
    // below.
    UserAgentParser::instance();
    MessageCapture capture;
    const OsMatcher matcher(QStringLiteral("Plan 9"), QStringLiteral("plan\\s*9"));
    // The path comes from the name, not from the pattern: lower case, with the space turned into a
    // hyphen.
    QCOMPARE(matcher.iconPath(), ":/os-icons/plan-9.png");
    QVERIFY(matcher.icon().isNull());
    // Counted after the constructor, iconPath and icon have all run, so the three together may
    // warn only once.
    QCOMPARE(capture.count(QtWarningMsg), 1);
    QCOMPARE(capture.count(QtCriticalMsg) + capture.count(QtFatalMsg), 0);
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("plan-9.png")));
    // The matcher still works.
    QVERIFY(matcher.matches(QStringLiteral("Plan 9 4.0")));
}

void TestUserAgentIcons::iconSheet()
{
    for (const bool dark : {false, true}) {
        // The namespace is needed: inside this method the plain name would find the method itself,
        // which takes no argument.
        const QImage sheet = tst_user_agent_icons_cpp::iconSheet(dark);
        const QString path = Screenshots::pngPath(dark ? "user-agent-icons-dark" : "user-agent-icons-light");
        // With an empty path nothing is saved and the test only proves that the sheet can be
        // drawn; with a path, saving must succeed.
        if (!path.isEmpty())
            QVERIFY(sheet.save(path));
    }
}

OC_TEST_GUI_MAIN(TestUserAgentIcons)
#include "tst_UserAgentIcons.moc"
