/*
 * Draws a gallery of widgets and saves it as PNG files, once for each palette row. Three functions
 * each build a window of their own on a fresh palette, bring its widgets into the state to be
 * shown, let events run and grab the window as an image. The test then saves the three images
 * under names that carry the palette's suffix. It checks that images were made and written but
 * compares them with nothing, so how they look is left to whoever opens them.
 */
#include "qtaux_widgets_middle/date_time_duration/impl/DateInputWidget.h"
#include "qtaux_widgets_middle/date_time_duration/MDateEdit.h"
#include "qtaux_widgets_middle/misc/MButtonStyleLightSmall.h"
#include "qtaux_widgets_middle/misc/SplitterWidget.h"
#include "qtaux_widgets_middle/misc/ToolBarSeparatorWidget.h"
#include "qtaux_widgets_middle/misc/ProgressSpinner.h"
#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include "OcTest.h"
#include "RenderingHost.h"

#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QTest>
#include <QVBoxLayout>

namespace tst_widget_extras_gallery_cpp {

MLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new MLabel(text, parent);
    label->setTextContrastLevel(3);
    return label;
}

// A coloured pane for the splitter.
QWidget* pane(const QColor& color, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    // A plain child widget does not paint its background by itself, so without this the colour set
    // below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    return widget;
}

// Lays the samples out in a grid, captions mostly in the first column and samples beside them; the
// row number is advanced by hand after each group. States such as focus and a held grip need a
// shown window, so they are applied at the end, just before the grab.
QImage renderControls(bool dark)
{
    // Declared before the window, so it is destroyed after it and outlives the widgets drawn with
    // it.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* grid = new QGridLayout(&window);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(14);
    int row = 0;

    grid->addWidget(caption(QStringLiteral("Spin box"), &window), row, 0);
    auto* plain = new MSpinBox(&window);
    plain->setValue(42);
    grid->addWidget(plain, row, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Focused, editable, 1 to 1024"), &window), row, 2);
    // Only set up here; it gets the focus after the window has become active.
    auto* focused = new MSpinBox(&window);
    focused->setRange(1, 1024);
    focused->setValue(512);
    focused->setEditable(true);
    focused->setObjectName(QStringLiteral("focused"));
    grid->addWidget(focused, row, 3, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Vertical, disabled"), &window), row, 0);
    auto* vertical = new MSpinBox(&window);
    vertical->setOrientation(Qt::Vertical);
    vertical->setValue(7);
    grid->addWidget(vertical, row, 1, Qt::AlignLeft);
    auto* disabled = new MSpinBox(&window);
    disabled->setValue(3);
    disabled->setEnabled(false);
    grid->addWidget(disabled, row, 2, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Date input"), &window), row, 0);
    auto* dateInput = new DateInputWidget(&window);
    // A leap day, a date that exists only in some years.
    dateInput->setDate(QDate(2024, 2, 29));
    grid->addWidget(dateInput, row, 1, 1, 2, Qt::AlignLeft);
    auto* dateEdit = new MDateEdit(&window);
    dateEdit->setDate(QDate(2024, 2, 29));
    grid->addWidget(dateEdit, row, 3, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Date edit: undefined, read-only"), &window), row, 0);
    // No date is set, which gives the undefined state named in the caption.
    auto* undefinedEdit = new MDateEdit(&window);
    undefinedEdit->refresh();
    grid->addWidget(undefinedEdit, row, 1, Qt::AlignLeft);
    auto* readOnlyEdit = new MDateEdit(&window);
    readOnlyEdit->setDate(QDate(1999, 12, 31));
    readOnlyEdit->setReadOnly(true);
    grid->addWidget(readOnlyEdit, row, 2, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Typing indicator"), &window), row, 0);
    auto* typing = new TypingIndicator(&window);
    // The tick is set by hand, here to 9 and below to 25, so the two indicators are drawn at
    // different points of their animation.
    typing->setTick(9);
    typing->setFixedSize(36, 12);
    grid->addWidget(typing, row, 1, Qt::AlignLeft);
    auto* wide = new TypingIndicator(&window);
    wide->setTick(25);
    wide->setColor(palette.green());
    wide->setFixedSize(60, 20);
    grid->addWidget(wide, row, 2, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Progress spinner: busy, pie 25 %, arc 70 %"), &window), row, 0);
    // The style picks both the column and the progress: 0 goes to column 1 as the busy one, 1 to
    // column 2 as a pie at 25, 2 to column 3 as an arc at 70. The busy one is given 70 as well,
    // though its caption names no value.
    for (int style = 0; style < 3; ++style) {
        auto* spinner = new ProgressSpinner(&window);
        spinner->setFixedSize(48, 48);
        spinner->setTick(5);
        spinner->setProgressStyle(style);
        spinner->setProgress(style == 1 ? 25 : 70);
        grid->addWidget(spinner, row, 1 + style, Qt::AlignLeft);
    }
    ++row;

    grid->addWidget(caption(QStringLiteral("Tool bar: separators, small buttons"), &window), row, 0);
    auto* toolBar = new QWidget(&window);
    auto* toolBarLayout = new QHBoxLayout(toolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    auto* leave = new MButton(Glyphs::windowClose(), QStringLiteral("Leave"), toolBar);
    leave->setButtonStyle(MButtonStyleLightSmall::instance());
    toolBarLayout->addWidget(leave);
    auto* separator = new ToolBarSeparatorWidget(Qt::Vertical, toolBar);
    // A separator has no content to give it a length, so the vertical one gets a height here and
    // the horizontal one a width below.
    separator->setFixedHeight(20);
    toolBarLayout->addWidget(separator);
    auto* copy = new MButton(Glyphs::copyText(), QStringLiteral("Copy"), toolBar);
    copy->setButtonStyle(MButtonStyleLightSmall::instance());
    toolBarLayout->addWidget(copy);
    grid->addWidget(toolBar, row, 1, 1, 2, Qt::AlignLeft);
    auto* horizontal = new ToolBarSeparatorWidget(Qt::Horizontal, &window);
    horizontal->setFixedWidth(120);
    grid->addWidget(horizontal, row, 3, Qt::AlignLeft);
    ++row;

    grid->addWidget(caption(QStringLiteral("Splitter (grip held)"), &window), row, 0);
    auto* splitter = new SplitterWidget(&window);
    // The two panes take different background levels of the palette, so the boundary between them
    // can be seen.
    splitter->setFirstWidget(pane(palette.bg(2), splitter));
    splitter->setSecondWidget(pane(palette.bg(5), splitter));
    splitter->setFixedSize(300, 60);
    // Set once the width is fixed at 300, so the first pane gets 120 and the second the rest, less
    // the grip.
    splitter->setBoundaryPosition(120);
    grid->addWidget(splitter, row, 1, 1, 3, Qt::AlignLeft);

    window.resize(window.sizeHint() + QSize(20, 20));
    window.show();
    window.activateWindow();
    // Only a warning, as the picture can still be made; the focused look may then be missing from
    // it.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning() << "The gallery window did not become active";
    // Focus is drawn only in an active window, hence after the wait.
    focused->setFocus();
    // Hold the grip so its pressed look shows.
    QWidget* grip = splitter->boundaryWidget();
    // Both positions name the same point, (4, 10) in the grip. No release follows, so the grip is
    // still held when the window is grabbed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 10), QPointF(grip->mapToGlobal(QPoint(4, 10))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grip, &press);
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// Opens a menu with a title, checkable, disabled and destructive entries and a row of two buttons
// over a window with text in it.
QImage renderMenu(bool dark)
{
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    window.resize(560, 480);
    auto* background = new QVBoxLayout(&window);
    for (int i = 0; i < 8; ++i)
        background->addWidget(new MLabel(QStringLiteral("Window content line %1 under the menu").arg(i + 1), &window));
    window.show();

    auto* menu = new MMenu(&window);
    menu->addTitle(QStringLiteral("Profile \"work\""));
    menu->addAction(Glyphs::copyText(), QStringLiteral("Copy login"));
    // A checked and an unchecked entry next to each other show both states of the mark.
    MAction* checked = menu->addAction(QStringLiteral("Start at login"));
    checked->setCheckable(true);
    checked->setChecked(true);
    MAction* unchecked = menu->addAction(QStringLiteral("Hide in tray"));
    unchecked->setCheckable(true);
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
    MAction* disabled = menu->addAction(Glyphs::undo(), QStringLiteral("Undo rename"));
    disabled->setEnabled(false);
    menu->addSection();
    menu->addText(QStringLiteral("Delete the profile? Its settings are removed for good."));
    // Made without being added one by one, because the two go into the menu together as a
    // horizontal row.
    auto* cancel = new MAction(QStringLiteral("Cancel"), menu);
    auto* remove = new MAction(QStringLiteral("Delete"), menu);
    remove->setDestructive(true);
    menu->addActions({cancel, remove}, Qt::Horizontal);
    // popup() is given no position, so the cursor is moved first, to (60, 40) in the window.
    QCursor::setPos(window.mapToGlobal(QPoint(60, 40)));
    menu->popup();
    QCoreApplication::processEvents();
    // Gives the menu 50 ms of running events to open and paint before the grab.
    QTest::qWait(50);
    // A grab holds the window and its child widgets but no other top-level window, so the menu is
    // in the picture only when it opens inside this one.
    return window.grab().toImage();
}

// Opens the date picker of a date edit by its button and grabs the window with it.
QImage renderPicker(bool dark)
{
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    window.resize(520, 360);
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new MDateEdit(&window);
    edit->setDate(QDate(2021, 7, 14));
    // Kept at the top, which leaves the rest of the window free below the edit.
    layout->addWidget(edit, 0, Qt::AlignTop);
    window.show();
    // Emitting the signal runs what a click would run, without depending on the mouse or the
    // button's place.
    emit edit->button()->clicked();
    QCoreApplication::processEvents();
    QTest::qWait(50);
    return window.grab().toImage();
}

} // namespace tst_widget_extras_gallery_cpp

class TestWidgetExtrasGallery : public QObject
{
    Q_OBJECT

private slots:
    void gallery_data();
    void gallery();
};

void TestWidgetExtrasGallery::gallery_data()
{
    // Supplies the rows with the "dark" column that gallery() fetches.
    rendering::addPaletteRows();
}

void TestWidgetExtrasGallery::gallery()
{
    using namespace tst_widget_extras_gallery_cpp;
    QFETCH(bool, dark);
    // Keeps the two palettes' files apart: the menu is saved under a name ending in "menu_light"
    // or "menu_dark".
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    const QImage controls = renderControls(dark);
    // Saving a null image fails too; checking first tells a failed rendering from a failed write.
    QVERIFY(!controls.isNull());
    QVERIFY(controls.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_middle_controls") + suffix)));
    const QImage menu = renderMenu(dark);
    QVERIFY(menu.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_middle_menu") + suffix)));
    const QImage picker = renderPicker(dark);
    QVERIFY(picker.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_middle_date_picker") + suffix)));
}

OC_TEST_MAIN(TestWidgetExtrasGallery)

#include "tst_WidgetExtrasGallery.moc"
