/*
 * Renders a window full of widgets and a menu under the program's style, once for each palette
 * row, and saves both side by side as a PNG for viewing. initTestCase installs the style first,
 * then gallery builds the palette, the window and the menu, grabs them and joins the pictures. The
 * few pixel checks come after the save, so the picture is there to look at even when one of them
 * fails.
 */
#include "qtaux_gui/MPalette.h"
#include "MScrollBarStandIn.h"
#include "qtaux_mstyle/MStyle.h"
#include "Screenshots.h"

#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "OcTest.h"

class TestMStyleGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gallery_data();
    void gallery();

private:
    static QWidget* buildGallery(MPalette* palette);
    static QImage menuImage(MPalette* palette, QWidget* owner);
};

// Runs once before the other tests. If the style is not the expected one, Qt Test runs none of
// them, so no picture is made with a foreign style.
void TestMStyleGallery::initTestCase()
{
    rendering::useProgramStyle();
    QVERIFY(QApplication::style()->inherits("MStyle"));
}

// Returns a window without a parent, so the caller owns it. The widgets are created without
// parents as well and get theirs when their layout is installed or they are added to it, which
// lets the window delete them all. The grid has the buttons and inputs in two tall columns, the
// tabs above the bars in the third, and a tab bar across the bottom.
QWidget* TestMStyleGallery::buildGallery(MPalette* palette)
{
    auto* window = new QWidget;
    rendering::fillWithPalette(palette, window);
    auto* grid = new QGridLayout(window);

    auto* buttons = new QGroupBox(QStringLiteral("Buttons and choices"));
    auto* buttonsLayout = new QVBoxLayout(buttons);
    auto* push = new QPushButton(QStringLiteral("Push button"));
    auto* defaultButton = new QPushButton(QStringLiteral("Default button"));
    defaultButton->setDefault(true);
    auto* disabledButton = new QPushButton(QStringLiteral("Disabled button"));
    disabledButton->setEnabled(false);
    auto* checked = new QCheckBox(QStringLiteral("Checked check box"));
    checked->setChecked(true);
    auto* unchecked = new QCheckBox(QStringLiteral("Unchecked check box"));
    auto* partly = new QCheckBox(QStringLiteral("Partly checked (no mark)"));
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    auto* disabledCheck = new QCheckBox(QStringLiteral("Disabled, checked"));
    disabledCheck->setChecked(true);
    disabledCheck->setEnabled(false);
    // Radio buttons with the same parent exclude one another, so only one of these three can be
    // shown on.
    auto* radioOn = new QRadioButton(QStringLiteral("Radio on"));
    radioOn->setChecked(true);
    auto* radioOff = new QRadioButton(QStringLiteral("Radio off"));
    auto* radioDisabled = new QRadioButton(QStringLiteral("Radio disabled"));
    radioDisabled->setEnabled(false);
    for (QWidget* w : QList<QWidget*>{push, defaultButton, disabledButton, checked, unchecked, partly, disabledCheck,
                                      radioOn, radioOff, radioDisabled})
        buttonsLayout->addWidget(w);
    grid->addWidget(buttons, 0, 0, 2, 1);

    auto* inputs = new QGroupBox(QStringLiteral("Inputs"));
    auto* inputsLayout = new QVBoxLayout(inputs);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Combo box item"), QStringLiteral("Second")});
    auto* disabledCombo = new QComboBox;
    disabledCombo->addItem(QStringLiteral("Disabled combo box"));
    disabledCombo->setEnabled(false);
    auto* spin = new QSpinBox;
    spin->setRange(0, 100);
    spin->setValue(42);
    auto* plusMinus = new QSpinBox;
    plusMinus->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    plusMinus->setValue(7);
    auto* edit = new QLineEdit(QStringLiteral("Line edit"));
    auto* placeholder = new QLineEdit;
    placeholder->setPlaceholderText(QStringLiteral("Placeholder text"));
    placeholder->setClearButtonEnabled(true);
    auto* disabledEdit = new QLineEdit(QStringLiteral("Disabled line edit"));
    disabledEdit->setEnabled(false);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(60);
    auto* ticked = new QSlider(Qt::Horizontal);
    ticked->setRange(0, 10);
    ticked->setValue(3);
    // With a range of 0 to 10, an interval of 3 asks for marks at 0, 3, 6 and 9. The value 3 puts
    // the handle over a mark. Tick marks also select the short handle.
    ticked->setTickPosition(QSlider::TicksBelow);
    ticked->setTickInterval(3);
    auto* disabledSlider = new QSlider(Qt::Horizontal);
    disabledSlider->setValue(30);
    disabledSlider->setEnabled(false);
    for (QWidget* w : QList<QWidget*>{combo, disabledCombo, spin, plusMinus, edit, placeholder, disabledEdit, slider,
                                      ticked, disabledSlider})
        inputsLayout->addWidget(w);
    grid->addWidget(inputs, 0, 1, 2, 1);

    auto* tabs = new QTabWidget;
    tabs->setTabsClosable(true);
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Visitor"), QStringLiteral("Page"), QStringLiteral("Time")});
    // Sorting is on before the rows are added, so each new item goes to its sorted place at once.
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    for (int i = 0; i < 12; ++i) {
        // The number is padded to two digits because the column sorts as text: without it "Visitor
        // 10" would come before "Visitor 2". The times run from 12:10 to 12:21.
        auto* item = new QTreeWidgetItem(tree, {QStringLiteral("Visitor %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("/pricing"), QStringLiteral("12:%1").arg(10 + i)});
        // Rows 0, 3, 6 and 9 are checked, so checked and unchecked indicators appear close
        // together.
        item->setCheckState(0, i % 3 == 0 ? Qt::Checked : Qt::Unchecked);
    }
    // The index counts in sorted order. Thanks to the padding this is "Visitor 02".
    tree->topLevelItem(2)->setSelected(true);
    tabs->addTab(tree, QStringLiteral("Tree and header"));
    // This list is on the second page, and a tab widget shows the first page added, so the grab
    // does not contain it. The list beside the scroll bars is the one that shows a selected row.
    auto* list = new QListWidget;
    for (int i = 0; i < 8; ++i)
        list->addItem(QStringLiteral("List item %1").arg(i));
    list->item(1)->setSelected(true);
    tabs->addTab(list, QStringLiteral("List"));
    tabs->addTab(new QLabel(QStringLiteral("Third page")), QStringLiteral("Third"));
    grid->addWidget(tabs, 0, 2);

    auto* bars = new QWidget;
    auto* barsLayout = new QHBoxLayout(bars);
    auto* selectedList = new QListWidget;
    for (int i = 0; i < 6; ++i)
        selectedList->addItem(QStringLiteral("Selected list row %1").arg(i));
    selectedList->item(2)->setSelected(true);
    selectedList->setMaximumHeight(110);
    selectedList->setMaximumWidth(200);
    barsLayout->addWidget(selectedList);
    auto* plain = new QScrollBar(Qt::Vertical);
    plain->setRange(0, 100);
    plain->setValue(30);
    plain->setFixedHeight(110);
    // The style picks the thin look by the class name, so this stands next to an ordinary bar of
    // the same height for comparison.
    auto* thin = new MScrollBar(Qt::Vertical);
    thin->setRange(0, 100);
    thin->setValue(60);
    thin->setFixedSize(12, 110);
    barsLayout->addWidget(plain);
    barsLayout->addWidget(thin);
    auto* tabBar = new QTabBar;
    tabBar->addTab(QStringLiteral("Chats"));
    tabBar->addTab(QStringLiteral("Visitors"));
    tabBar->addTab(QStringLiteral("Rooms"));
    grid->addWidget(tabBar, 2, 0, 1, 3, Qt::AlignLeft);
    auto* barColumn = new QVBoxLayout;
    auto* vertical = new QSlider(Qt::Vertical);
    vertical->setValue(40);
    vertical->setFixedHeight(80);
    barColumn->addWidget(vertical);
    barsLayout->addLayout(barColumn);
    grid->addWidget(bars, 1, 2);

    auto* menuBar = new QMenuBar;
    menuBar->addMenu(QStringLiteral("&File"));
    menuBar->addMenu(QStringLiteral("&Edit"));
    QMenu* disabledMenu = menuBar->addMenu(QStringLiteral("&Help"));
    // Disabling a menu also disables its entry in the menu bar, which gives the bar one greyed
    // item.
    disabledMenu->setEnabled(false);
    grid->setMenuBar(menuBar);
    return window;
}

// Renders a menu that is never popped up. The owner becomes its parent and deletes it, so the
// caller gets only the image.
QImage TestMStyleGallery::menuImage(MPalette* palette, QWidget* owner)
{
    auto* menu = new QMenu(owner);
    rendering::paintWithPalette(palette, menu);
    menu->addAction(QStringLiteral("Open chat"));
    QAction* copy = menu->addAction(QStringLiteral("Copy"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    menu->addSeparator();
    QAction* check = menu->addAction(QStringLiteral("Show offline operators"));
    check->setCheckable(true);
    check->setChecked(true);
    QAction* unchecked = menu->addAction(QStringLiteral("Sound on"));
    unchecked->setCheckable(true);
    QAction* disabled = menu->addAction(QStringLiteral("Disabled action"));
    disabled->setEnabled(false);
    menu->addMenu(QStringLiteral("Sub-menu"))->addAction(QStringLiteral("Inner"));
    // Makes "Copy" the current item without a mouse or keyboard. The search for the highlight
    // colour at the end of gallery depends on it.
    menu->setActiveAction(copy);
    // A hidden menu has not been polished yet, and its size hint depends on the style. Polishing,
    // sizing and grabbing must therefore stay in this order.
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    return menu->grab().toImage();
}

void TestMStyleGallery::gallery_data()
{
    rendering::addPaletteRows();
}

void TestMStyleGallery::gallery()
{
    // The row helper called in gallery_data has to provide this bool column; a missing one stops
    // the test here.
    QFETCH(bool, dark);
    // Declared before the window, so it is destroyed after it. The window and its menu were given
    // a pointer to this palette.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x808080));
    else
        palette.buildLight(QColor(0x808080));
    std::unique_ptr<QWidget> window(buildGallery(&palette));
    // expandedTo takes the larger value for each side: a hint of 800 x 500 would become 900 x 500.
    window->resize(window->sizeHint().expandedTo(QSize(900, 420)));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage controls = window->grab().toImage();
    const QImage menu = menuImage(&palette, window.get());
    QVERIFY(!controls.isNull());
    QVERIFY(!menu.isNull());

    // The 30 is three gaps of 10: left, between and right. With 900 and 200 wide images the sheet
    // is 1130 wide and the menu starts at 920, ending 10 before the edge.
    QImage sheet(controls.width() + menu.width() + 30, qMax(controls.height(), menu.height()) + 20,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(palette.qPalette().color(QPalette::Window));
    {
        // The inner scope ends the painter before the sheet is saved.
        QPainter painter(&sheet);
        painter.drawImage(10, 10, controls);
        painter.drawImage(controls.width() + 20, 10, menu);
    }
    const QString path = Screenshots::pngPath(dark ? QStringLiteral("qtaux_mstyle_gallery_dark")
                                                   : QStringLiteral("qtaux_mstyle_gallery_light"));
    QVERIFY(!path.isEmpty());
    QVERIFY(sheet.save(path));

    // The window takes the palette's background; the menu its Window colour
    // and, on the active item, the highlight.
    QCOMPARE(controls.pixelColor(2, controls.height() - 3).rgba(), palette.qPalette().color(QPalette::Window).rgba());
    QCOMPARE(menu.pixelColor(menu.width() / 2, 3).rgba(), palette.qPalette().color(QPalette::Window).rgba());
    bool highlightFound = false;
    const QColor highlight = palette.qPalette().color(QPalette::Highlight);
    // Walks down the middle column and stops at the first exact match. The row of the active item
    // is not fixed here, so changes to item heights do not break the check.
    for (int y = 0; y < menu.height() && !highlightFound; ++y)
        highlightFound = menu.pixelColor(menu.width() / 2, y).rgba() == highlight.rgba();
    QVERIFY(highlightFound);
}

OC_TEST_MAIN(TestMStyleGallery)
#include "tst_MStyleGallery.moc"
