/*
 * Tests the table view and its two delegates: following the palette, the style option of a cell,
 * the cut of very long texts, plain-text tool tips, and pictures of a whole table. OptionProbe
 * opens the protected initStyleOption(), so the option can be checked without painting. Where both
 * delegates matter, CustomDrawItemDelegate is set on column 0 and the view's default delegate
 * serves the rest. The cut is checked by the length of the text and also by how painting time
 * grows with it.
 */
#include "view_commons/StyledItemDelegate.h"
#include "view_commons/StyledTableView.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"
#include "GrowthRatio.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "RenderingHost.h"
#include "Screenshots.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace tst_styled_table_view {

// Exposes the delegate's style option for a cell.
class OptionProbe : public StyledItemDelegate
{
public:
    using StyledItemDelegate::StyledItemDelegate;
    // Sets the focus flag before the call, so that its absence afterwards shows that the delegate
    // removed it.
    QStyleOptionViewItem optionFor(const QModelIndex& index, QWidget* widget) const
    {
        QStyleOptionViewItem option;
        option.widget = widget;
        option.state |= QStyle::State_HasFocus;
        initStyleOption(&option, index);
        return option;
    }
};

// A dot 12 wide inside a transparent square of 16, so that background and selection show around
// it. The fill is needed because a new pixmap has undefined contents.
QPixmap dotIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return pixmap;
}

// One row for each case the pictures should show: icon, selection, no icon, elided text and model
// background. The order matters, as renderTable() selects the second row by its number.
QStandardItemModel* makeModel(QObject* parent)
{
    auto* model = new QStandardItemModel(0, 2, parent);
    model->setHorizontalHeaderLabels({"Date & Time", "Details"});
    const auto addRow = [model](const QString& first, const QString& second, const QVariant& icon,
                                const QVariant& background) {
        auto* item = new QStandardItem(first);
        // An invalid variant stands for "none": the role is then not set at all, and the delegate
        // takes its path without icon or background.
        if (icon.isValid())
            item->setData(icon, Qt::DecorationRole);
        if (background.isValid())
            item->setData(background, Qt::BackgroundRole);
        model->appendRow({item, new QStandardItem(second)});
    };
    addRow("12:00:01 with icon", "Visitor entered the site", dotIcon(QColor(0x41, 0x9f, 0xd9)), QVariant());
    addRow("12:00:02 selected", "Operator came online", dotIcon(QColor(0x34, 0xc7, 0x59)), QVariant());
    addRow("12:00:03 without an icon", "Chat accepted", QVariant(), QVariant());
    addRow("12:00:04 a text much longer than its column can show", "Long texts end in an ellipsis",
           dotIcon(Qt::red), QVariant());
    addRow("12:00:05 background", "A row the model colours", QVariant(), QColor(255, 220, 120));
    return model;
}

// Draws one table with both delegates side by side, custom-drawn in column 0 and styled in column
// 1. The palette is declared before the window and so outlives it.
QImage renderTable(bool dark)
{
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QVBoxLayout(&window);
    auto* view = new StyledTableView(&window);
    view->setModel(makeModel(view));
    view->setItemDelegateForColumn(0, new CustomDrawItemDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Narrow enough that the long text of the fourth row has to be elided.
    view->setColumnWidth(0, 220);
    view->horizontalHeader()->setStretchLastSection(true);
    // Counted from 0, so this is the row whose text says it is selected.
    view->selectRow(1);
    layout->addWidget(view);
    window.resize(520, 230);
    window.show();
    // Lets the pending show and layout events run before the window is grabbed.
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// A table of one cell with a text of that length, as the cut test paints it.
struct OneCellTable
{
    OneCellTable(qsizetype length, bool customDrawn)
    {
        view.setModel(&model);
        if (customDrawn)
            view.setItemDelegateForColumn(0, new CustomDrawItemDelegate(&view));
        view.resize(300, 80);
        view.setColumnWidth(0, 250);
        model.setData(model.index(0, 0), QString(length, QLatin1Char('7')), Qt::DisplayRole);
    }

    // Declared before the view, so it is destroyed after it and the view never holds a dead model.
    QStandardItemModel model{1, 1};
    StyledTableView view{nullptr};
};

} // namespace tst_styled_table_view

class TestStyledTableView : public QObject
{
    Q_OBJECT

private slots:
    // Set once before any test builds a widget. Fusion comes with Qt on all platforms, so the base
    // style does not depend on the system.
    void initTestCase() { QApplication::setStyle(MStyle::create(QStyleFactory::create("Fusion"))); }

    // The palette hangs on the window, and the view has to find it through its parent. It is
    // attached first because the view looks it up in its constructor.
    void theViewFollowsItsPalette()
    {
        MPalette palette;
        QWidget window;
        MPalette::attach(&palette, &window);
        StyledTableView view(&window);
        QVERIFY(dynamic_cast<StyledItemDelegate*>(view.itemDelegate()) != nullptr);
        QCOMPARE(view.palette().color(QPalette::Base), palette.qPalette().color(QPalette::Base));

        // Nothing is called on the view after this; view and headers must follow through the
        // palette's changed signal.
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        QCOMPARE(view.palette().color(QPalette::Base), palette.qPalette().color(QPalette::Base));
        QCOMPARE(view.horizontalHeader()->palette().color(QPalette::Button),
                 palette.qPalette().color(QPalette::Button));
        QCOMPARE(view.verticalHeader()->palette().color(QPalette::Window),
                 palette.qPalette().color(QPalette::Window));
    }

    // The light row expects the colour undarkened, with black text on it. In the dark row the
    // brightness is divided by 2.5, which makes the selection dark enough to need light text.
    void cellsHaveOneSelectionColourAndNoFocusOrWrap_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlightedText");
        QTest::newRow("light") << false << QColor(188, 220, 244, 160) << QColor(0, 0, 0);
        QTest::newRow("dark") << true << QColor(188, 220, 244, 160).darker(250) << QColor(240, 240, 240);
    }

    void cellsHaveOneSelectionColourAndNoFocusOrWrap()
    {
        using namespace tst_styled_table_view;
        QFETCH(bool, dark);
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlightedText);
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QWidget window;
        MPalette::attach(&palette, &window);
        StyledTableView view(&window);
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem("text"));
        OptionProbe probe(nullptr);
        const QStyleOptionViewItem option = probe.optionFor(model.index(0, 0), &view);
        // Compares the 8-bit channels, alpha included, which leaves out finer rounding differences
        // from the way darker() calculates.
        QCOMPARE(option.palette.color(QPalette::Highlight).rgba(), highlight.rgba());
        QCOMPARE(option.palette.color(QPalette::HighlightedText).rgba(), highlightedText.rgba());
        QVERIFY(!option.state.testFlag(QStyle::State_HasFocus));
        QVERIFY(!option.features.testFlag(QStyleOptionViewItem::WrapText));
        QVERIFY(option.showDecorationSelected);
        // The model's background is filled by the delegates themselves, so the style must get no
        // brush for it.
        QCOMPARE(option.backgroundBrush.style(), Qt::NoBrush);
    }

    void longCellTextsAreCutBeforeLayout_data()
    {
        QTest::addColumn<bool>("customDrawn");
        QTest::newRow("styled cell") << false;
        QTest::newRow("custom-drawn cell") << true;
    }

    // A cell with a text of megabytes from outside paints as fast as one
    // with a screenful: the style and the font metrics see only what a cell
    // can show, ending in the elision mark; the model keeps the whole.
    void longCellTextsAreCutBeforeLayout()
    {
        using namespace tst_styled_table_view;
        QFETCH(bool, customDrawn);
        QStandardItemModel model(1, 1);
        StyledTableView view(nullptr);
        view.setModel(&model);
        if (customDrawn)
            view.setItemDelegateForColumn(0, new CustomDrawItemDelegate(&view));
        view.resize(300, 80);
        view.setColumnWidth(0, 250);
        const auto setText = [&model](int length) {
            model.setData(model.index(0, 0), QString(length, QLatin1Char('7')), Qt::DisplayRole);
        };

        // 1048576 characters, far beyond the limit of 1000.
        setText(1 << 20);
        OptionProbe probe(nullptr);
        const QStyleOptionViewItem option = probe.optionFor(model.index(0, 0), &view);
        // At most 1000 characters of text and the ellipsis.
        QVERIFY(option.text.size() <= 1001);
        QVERIFY(option.text.endsWith(QChar(0x2026)));
        // The cut happens in the option alone; the stored text keeps its full length.
        QCOMPARE(model.data(model.index(0, 0)).toString().size(), 1 << 20);

        // Painting grows with the text cut or not: about 1 when cut, 8 when
        // not. The texts are in their tables before the clock runs, so that
        // only the painting is timed, not the making of megabytes of text.
        OneCellTable shortText(128 << 10, customDrawn);
        // 131072 characters against 1048576, eight times as many. Both are far over the limit, so
        // with the cut both tables lay out the same short text.
        OneCellTable longText(8 * (128 << 10), customDrawn);
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        // Lies between the 1 of a cut text and the 8 of an uncut one, with room for noise in the
        // timing.
        constexpr double bound = 3.0;
        // The callback paints the short text for factor 1 and the long one for the other factor.
        // Both views have the size of the image, so they differ in the length of their text alone.
        const double ratio = growth_ratio::overEightfoldInput(
            [&](int factor) { (factor == 1 ? shortText : longText).view.render(&image); }, bound);
        QVERIFY2(ratio < bound, qPrintable(QString::number(ratio)));
    }

    // The texts come from a list shared with other tests of tool tips.
    void cellTipsShowTheirTextAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    // Both delegates show a cell's tool tip as plain text; a number still
    // shows as the view formats it.
    void cellTipsShowTheirTextAsTyped()
    {
        QFETCH(QString, text);
        // Columns 0 and 1 hold the same text for the two delegates, and column 2 holds a number in
        // place of a string.
        QStandardItemModel model(1, 3);
        for (int column : {0, 1})
            model.setData(model.index(0, column), text, Qt::ToolTipRole);
        model.setData(model.index(0, 2), 1234, Qt::ToolTipRole);
        StyledTableView view(nullptr);
        view.setModel(&model);
        view.setItemDelegateForColumn(0, new CustomDrawItemDelegate(&view));
        view.resize(400, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int column : {0, 1}) {
            const QString tip = plain_tips::itemTip(&view, model.index(0, column));
            QVERIFY2(plain_tips::showsAsTyped(tip, text), plain_tips::describe(tip, text).constData());
        }
        QCOMPARE(plain_tips::itemTip(&view, model.index(0, 2)), QStringLiteral("1234"));
        // Takes the last tip down, so that it does not stay open into the next row or test.
        QToolTip::hideText();
    }

    void screenshots_data()
    {
        rendering::addPaletteRows();
    }

    // Renders the table in both palettes. Without a path for the pictures nothing is saved, and
    // the test just checks that rendering gave an image.
    void screenshots()
    {
        using namespace tst_styled_table_view;
        QFETCH(bool, dark);
        const QImage image = renderTable(dark);
        QVERIFY(!image.isNull());
        const QString path = Screenshots::pngPath(dark ? "styled_table_view_dark" : "styled_table_view_light");
        if (!path.isEmpty())
            QVERIFY(image.save(path));
    }
};

OC_TEST_MAIN(TestStyledTableView)
#include "tst_StyledTableView.moc"
