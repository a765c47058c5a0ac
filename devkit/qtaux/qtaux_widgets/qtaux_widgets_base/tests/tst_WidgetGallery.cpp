/*
 * Draws the widgets of this library in many states and saves the pictures as PNG files, once per
 * palette row. gallery() calls renderGallery() for the buttons, check boxes and labels and
 * renderPopup() for a confirmation box over a window. The section functions build grids of
 * widgets, with states set by hand because no pointer is there to cause them. The test checks that
 * each picture exists and could be saved; it compares them with nothing, so they are meant for
 * looking at.
 */
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/info_button/InfoButtonOverlay_p.h"
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "qtaux_widgets_base/mbutton/impl/OverlayWidgetFloatingButtonStyle.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/popup_box/PopupBox.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace tst_widget_gallery_cpp {

// One column of the button grid. The flags are independent, so a pressed button has to ask for
// hovered as well, as it would be under a real pointer.
struct State
{
    const char* name;
    bool hovered;
    bool down;
    bool checked;
    bool enabled;
};

const State states[] = {
    {"idle", false, false, false, true},
    {"hovered", true, false, false, true},
    {"pressed", true, true, false, true},
    {"checked", false, false, true, true},
    {"checked, hovered", true, false, true, true},
    {"disabled", false, false, false, false},
    {"disabled, checked", false, false, true, false},
};

MLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new MLabel(text, parent);
    label->setTextContrastLevel(3);
    return label;
}

// Makes the kind of button that a style is meant for and puts it into the given state. Styles are
// single shared instances, so comparing pointers is enough to tell them apart.
MButton* styledButton(MButtonStyleBase* style, const State& state, QWidget* parent)
{
    MButton* button;
    if (style == InfoButtonStyle::instance())
        button = new InfoButton(QStringLiteral("Info"), parent);
    else if (style == OverlayWidgetFloatingButtonStyle::instance())
        button = new MButton(Glyphs::windowClose(), parent);
    else
        button = new MButton(Glyphs::copyText(), QStringLiteral("Copy"), parent);
    button->setButtonStyle(style);
    // Has to come before setChecked(), which a Qt button ignores as long as it is not checkable.
    button->setCheckable(true);
    button->setChecked(state.checked);
    button->setDown(state.down);
    // Qt sets this attribute when the pointer enters a widget. Setting it by hand makes the button
    // look hovered without a pointer.
    button->setAttribute(Qt::WA_UnderMouse, state.hovered);
    button->setEnabled(state.enabled);
    return button;
}

QWidget* buttonsSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* grid = new QGridLayout(section);
    grid->setHorizontalSpacing(14);
    const QList<QPair<QString, MButtonStyleBase*>> styles = {
        {"MButtonStyleBase", MButtonStyleBase::instance()},
        {"MButtonStyleLight", MButtonStyleLight::instance()},
        {"InfoButtonStyle", InfoButtonStyle::instance()},
        {"Floating", OverlayWidgetFloatingButtonStyle::instance()},
    };
    // Column 0 is kept for the style names and row 0 for the state names, so both counters start
    // at 1.
    int column = 1;
    for (const State& state : states)
        grid->addWidget(caption(QString::fromLatin1(state.name), section), 0, column++);
    int row = 1;
    for (const auto& style : styles) {
        grid->addWidget(caption(style.first, section), row, 0);
        column = 1;
        for (const State& state : states) {
            // Each button gets a cell of its own, so the background can be changed for one button
            // without touching its neighbours.
            QWidget* cell = new QWidget(section);
            auto* cellLayout = new QVBoxLayout(cell);
            cellLayout->setContentsMargins(6, 6, 6, 6);
            if (style.second == OverlayWidgetFloatingButtonStyle::instance()) {
                // The floating button sits on a dimmed overlay.
                cell->setAutoFillBackground(true);
                // A copy of the cell's own palette with one role replaced; the other colours stay
                // as they were.
                QPalette dimmed = cell->palette();
                dimmed.setColor(QPalette::Window, QColor(60, 60, 60));
                cell->setPalette(dimmed);
            }
            // Left alignment keeps the button at its natural width; without it the layout would
            // stretch it across the column.
            cellLayout->addWidget(styledButton(style.second, state, cell), 0, Qt::AlignLeft);
            grid->addWidget(cell, row, column++);
        }
        ++row;
    }
    // A focused base button, and an icon-only and a text-only one.
    auto* focused = new MButton(QStringLiteral("Focused"), section);
    // The loop leaves row just below the last style, so these buttons form one more row of the
    // grid.
    grid->addWidget(caption(QStringLiteral("focus, icon, text"), section), row, 0);
    grid->addWidget(focused, row, 1, Qt::AlignLeft);
    grid->addWidget(new MButton(Glyphs::undo(), section), row, 2, Qt::AlignLeft);
    grid->addWidget(new MButton(QStringLiteral("Save"), section), row, 3, Qt::AlignLeft);
    // renderGallery() finds the button by this name. Focus can only be given later, once the
    // window is shown and active.
    focused->setObjectName(QStringLiteral("focused"));
    return section;
}

QWidget* checkBoxesSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* grid = new QGridLayout(section);
    const QList<QPair<QString, MCheckBox::Mode>> modes = {
        {"Check box", MCheckBox::CheckBox},
        {"Radio button", MCheckBox::RadioButton},
        {"Toggle switch", MCheckBox::ToggleSwitch},
        {"Rotary switch", MCheckBox::RotarySwitch},
        {"Up/down switch", MCheckBox::UpDownSwitch},
    };
    int row = 0;
    for (const auto& mode : modes) {
        int column = 0;
        // The loops give four columns: off, on, off disabled, on disabled. The label text is put
        // together the same way, for example "Radio button, on, disabled".
        for (const bool enabled : {true, false}) {
            for (const bool checked : {false, true}) {
                // Each box under its own parent, so radio buttons do not exclude each other.
                auto* holder = new QWidget(section);
                auto* holderLayout = new QVBoxLayout(holder);
                holderLayout->setContentsMargins(0, 0, 0, 0);
                auto* box = new MCheckBox(mode.second,
                                          QStringLiteral("%1%2%3").arg(mode.first, checked ? ", on" : "", enabled ? "" : ", disabled"), holder);
                box->setChecked(checked);
                box->setEnabled(enabled);
                holderLayout->addWidget(box);
                // An equal minimum keeps the columns aligned although the texts differ in length.
                holder->setMinimumWidth(200);
                grid->addWidget(holder, row, column++);
            }
        }
        ++row;
    }
    auto* hovered = new MCheckBox(QStringLiteral("Hovered and pressed (tinted)"), section);
    // renderGallery() looks the box up by this name to send it a hover event.
    hovered->setObjectName(QStringLiteral("hovered"));
    // Spans two columns, as its text is longer than the others.
    grid->addWidget(hovered, row, 0, 1, 2);
    return section;
}

QWidget* labelsSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* grid = new QGridLayout(section);
    int row = 0;
    // Puts a caption and its label side by side. The row is advanced only in the second call, so
    // both land in the same row and the next pair goes below.
    auto add = [&](const QString& name, MLabel* label) {
        grid->addWidget(caption(name, section), row, 0, Qt::AlignTop);
        grid->addWidget(label, row++, 1);
    };
    add(QStringLiteral("text level 0"), new MLabel(QStringLiteral("The operator console"), section));
    auto* level3 = new MLabel(QStringLiteral("Secondary text, contrast level 3"), section);
    level3->setTextContrastLevel(3);
    add(QStringLiteral("text level 3"), level3);
    auto* link = new MLabel(QStringLiteral("Open the visitor's profile"), section);
    link->setClickable(true);
    add(QStringLiteral("clickable"), link);
    auto* disabledLink = new MLabel(QStringLiteral("Disabled link"), section);
    disabledLink->setClickable(true);
    disabledLink->setEnabled(false);
    add(QStringLiteral("clickable, disabled"), disabledLink);
    auto* elided = new MLabel(QStringLiteral("A visitor message far too long to fit into the narrow column it is shown in"), section);
    elided->setElided(true);
    // The maximum width below is what forces the text to be cut; the small minimum lets the label
    // be narrower than its text.
    elided->setMinimumWidth(10);
    elided->setMaximumWidth(220);
    add(QStringLiteral("elided"), elided);
    auto* wrapped = new MLabel(QStringLiteral("Word wrap: the text of this label breaks at word boundaries to the width "
                                              "it is given, and its height follows."),
                               section);
    wrapped->setWordWrap(true);
    // Without a limit the layout could give the label enough width for one line, and no wrapping
    // would be seen.
    wrapped->setMaximumWidth(260);
    add(QStringLiteral("word wrap"), wrapped);
    auto* highlighted = new MLabel(QStringLiteral("Search results highlight the first match"), section);
    highlighted->highlightFirstMatch(QStringLiteral("match"), Qt::CaseInsensitive);
    add(QStringLiteral("highlight"), highlighted);
    // The tags and the entity must appear in the picture letter by letter, as a label must not
    // interpret text that came from elsewhere.
    add(QStringLiteral("markup stays text"), new MLabel(QStringLiteral("<b>not bold</b> &amp; <a href='x'>not a link</a>"), section));
    // The escapes are UTF-8 bytes, hence fromUtf8(). Each group of four is one character, which
    // takes two UTF-16 units in a QString.
    add(QStringLiteral("emoji"), new MLabel(QString::fromUtf8("Thanks \xF0\x9F\x98\x80\xF0\x9F\x91\x8D see you"), section));
    return section;
}

QImage renderGallery(bool dark)
{
    // Declared before the window, so it is destroyed after it: the widgets look their colours up
    // through this palette for as long as they live.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QGridLayout(&window);
    layout->addWidget(caption(QStringLiteral("Buttons"), &window), 0, 0, 1, 2);
    layout->addWidget(buttonsSection(&window), 1, 0, 1, 2);
    layout->addWidget(caption(QStringLiteral("Check boxes and switches"), &window), 2, 0);
    layout->addWidget(checkBoxesSection(&window), 3, 0);
    layout->addWidget(caption(QStringLiteral("Labels"), &window), 2, 1);
    layout->addWidget(labelsSection(&window), 3, 1, Qt::AlignTop);
    auto* info = new InfoButton(QStringLiteral("An info button opens this panel: <b>rich text</b> from the program, "
                                               "with <a href='https://example.com'>a link</a>."),
                                &window);
    layout->addWidget(caption(QStringLiteral("Info button (its panel open)"), &window), 4, 0);
    layout->addWidget(info, 5, 0, Qt::AlignRight);
    // Row 4 holds only a caption; the extra height makes room around the info button in row 5 for
    // its open panel.
    layout->setRowMinimumHeight(4, 90);
    window.resize(window.sizeHint().width(), window.sizeHint().height() + 40);
    window.show();
    window.activateWindow();
    // Focus shows only in an active window, so this waits. If it fails there is just a warning,
    // and the picture is taken without the focus mark.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning() << "The gallery window did not become active";
    window.findChild<MButton*>(QStringLiteral("focused"))->setFocus();
    auto* hovered = window.findChild<MCheckBox*>(QStringLiteral("hovered"));
    // Sent directly to the box, since the real pointer may be anywhere. The point (2, 2) lies
    // inside the box, and the global position is computed from it to match.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(hovered->mapToGlobal(QPoint(2, 2))), QPointF(2, 2));
    QApplication::sendEvent(hovered, &enter);
    // Made after the window is shown, when the layout has given the info button its final place;
    // adjustGeometry() needs that to position the panel.
    auto* overlay = new InfoButtonOverlay(info);
    overlay->adjustGeometry();
    overlay->show();
    // Lets pending layout and paint work finish before the window is grabbed.
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// A confirmation box as the program's menus draw it: a rounded panel.
class ConfirmationBox : public PopupBox
{
public:
    using PopupBox::PopupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Looked up on every paint from the widget itself, so the same class serves the light and
        // the dark picture.
        const MPalette* palette = MPalette::fromObject(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette->shade2(), 1));
        painter.setBrush(palette->bg0());
        // Moving each edge in by half a pixel puts the 1 pixel pen on whole pixels: in a box 340
        // wide the outline runs from 0.5 to 339.5 and covers the columns 0 and 339. Without it the
        // line would be blurred and cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

// Works like renderGallery(), with a window of fixed size so that there is room around the box for
// the dimmed content to show.
QImage renderPopup(bool dark)
{
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    window.resize(520, 340);
    auto* background = new QVBoxLayout(&window);
    for (int i = 0; i < 6; ++i)
        background->addWidget(new MLabel(QStringLiteral("Window content line %1 under the dimmed overlay").arg(i + 1), &window));
    // The window is shown first, so the box opens over a window that already has its size and
    // content.
    window.show();

    auto* box = new ConfirmationBox(&window);
    auto* boxLayout = new QVBoxLayout(box);
    auto* title = new MLabel(QStringLiteral("Delete the profile \"work\"?"), box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    boxLayout->addWidget(title);
    auto* text = new MLabel(QStringLiteral("Its settings and remembered windows are removed. This cannot be undone."), box);
    text->setWordWrap(true);
    boxLayout->addWidget(text);
    boxLayout->addWidget(new MCheckBox(QStringLiteral("Also remove its chat history"), box));
    auto* buttons = new QHBoxLayout;
    // The stretch takes up the free width and pushes both buttons to the right.
    buttons->addStretch();
    buttons->addWidget(new MButton(QStringLiteral("Cancel"), box));
    buttons->addWidget(new MButton(Glyphs::trashCan(), QStringLiteral("Delete"), box));
    boxLayout->addLayout(buttons);
    // The wrapped text would let the box become narrow and tall. At 340 of the window's 520
    // pixels, 90 remain on either side.
    box->setMinimumWidth(340);
    box->setCentered(true);
    box->popup();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

} // namespace tst_widget_gallery_cpp

class TestWidgetGallery : public QObject
{
    Q_OBJECT

private slots:
    void gallery_data();
    void gallery();
};

void TestWidgetGallery::gallery_data()
{
    // These rows have to supply the bool column "dark" that gallery() fetches.
    rendering::addPaletteRows();
}

void TestWidgetGallery::gallery()
{
    QFETCH(bool, dark);
    // The suffix keeps the light and the dark run from overwriting each other's files.
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    const QImage gallery = tst_widget_gallery_cpp::renderGallery(dark);
    QVERIFY(!gallery.isNull());
    QVERIFY(gallery.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_base_gallery") + suffix)));
    const QImage popup = tst_widget_gallery_cpp::renderPopup(dark);
    QVERIFY(!popup.isNull());
    QVERIFY(popup.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_base_popup_box") + suffix)));
}

OC_TEST_MAIN(TestWidgetGallery)
#include "tst_WidgetGallery.moc"
