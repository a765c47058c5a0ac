/*
 * Draws four scenes of widgets (text fields, an overlay, toasts, a message box) and saves each as
 * a PNG file, once for each palette row. Each scene function builds a Window on its stack, fills
 * and shows it, lets layout or movement finish where needed, and returns the grabbed image.
 * gallery() then checks that the image is not null and that it could be saved. The waits inside
 * the scenes log a warning when they run out, so a slow machine still yields pictures and the row
 * does not fail on that account.
 */
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/message_box/MMessageBox.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_base/toast/Toast.h"
#include "qtaux_widgets_base/toast/ToastArranger_p.h"

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "qtaux_core/input_validators/AbstractInputValidator.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tst_widget_set_gallery_cpp {

// A validator that calls every text taken.
class TakenValidator : public AbstractInputValidator
{
public:
    TakenValidator()
        : AbstractInputValidator(1, 40)
    {
    }

    // The result does not depend on the text, so a field with this validator shows its message as
    // soon as it validates. The text goes into the message: "Work" gives: A profile named "Work"
    // already exists.
    InputValidationResult validate(const QString& text) const override
    {
        return InputValidationResult(false, text, QStringLiteral("A profile named \"%1\" already exists").arg(text),
                                     QStringLiteral("#ff0000"));
    }
};

// A top-level window in the palette, shown.
struct Window
{
    // A light window keeps the palette as default-constructed; a dark one is rebuilt from mid grey
    // before the watcher is given it.
    explicit Window(bool dark, const QSize& size)
    {
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        new MPaletteWatcher(&palette, &widget);
        widget.setAutoFillBackground(true);
        widget.resize(size);
    }

    // Delivers pending events first, so that posted layout requests are done before the widget is
    // drawn. QWidget::grab() paints the widget and its children into a pixmap, so other windows on
    // the screen do not get into the picture.
    QImage grab()
    {
        QCoreApplication::processEvents();
        return widget.grab().toImage();
    }

    // The watcher holds on to neither a copy made here nor a shared pointer, just this address, so
    // the palette is declared before the widget. Members are destroyed in reverse order, and the
    // widget with its children goes while the palette still exists.
    MPalette palette;
    QWidget widget;
};

MLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new MLabel(text, parent);
    label->setTextContrastLevel(3);
    return label;
}

// Lays the fields out in two columns, with a caption in each even row and its field in the row
// below. Two fields fail validation in the same way; one window has one focus widget, so one of
// them is pictured with the focus and the other without.
QImage textFields(bool dark)
{
    Window window(dark, QSize(640, 520));
    auto* grid = new QGridLayout(&window.widget);
    grid->setVerticalSpacing(18);
    grid->setHorizontalSpacing(24);

    auto* plain = new MTextField(&window.widget);
    plain->setTitle(QStringLiteral("Account name"));
    // The escapes are raw UTF-8, hence fromUtf8(). The four bytes form one character, which
    // QString holds as two UTF-16 units.
    plain->setText(QString::fromUtf8("acme-support \xF0\x9F\x98\x80"));
    grid->addWidget(caption(QStringLiteral("title and text"), &window.widget), 0, 0);
    grid->addWidget(plain, 1, 0);

    auto* required = new MTextField(&window.widget);
    required->setTitle(QStringLiteral("Login"));
    required->setValidator(new AbstractInputValidator(1, 40));
    grid->addWidget(caption(QStringLiteral("required, empty (asterisk, info)"), &window.widget), 0, 1);
    grid->addWidget(required, 1, 1);

    auto* invalid = new MTextField(&window.widget);
    invalid->setTitle(QStringLiteral("Profile name"));
    invalid->setInfoText(QStringLiteral("The name shown in the profile list."));
    invalid->setValidator(new TakenValidator);
    invalid->setText(QStringLiteral("Work"));
    grid->addWidget(caption(QStringLiteral("message, focused"), &window.widget), 2, 0);
    grid->addWidget(invalid, 3, 0);

    auto* unfocused = new MTextField(&window.widget);
    unfocused->setTitle(QStringLiteral("Profile name"));
    unfocused->setValidator(new TakenValidator);
    unfocused->setText(QStringLiteral("Home"));
    grid->addWidget(caption(QStringLiteral("message, not focused (frame)"), &window.widget), 2, 1);
    grid->addWidget(unfocused, 3, 1);

    auto* password = new MTextField(&window.widget);
    password->setTitle(QStringLiteral("Password"));
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("secret"));
    password->setRightWidget(new MCheckBox(QStringLiteral("Show"), nullptr));
    grid->addWidget(caption(QStringLiteral("password with a side widget"), &window.widget), 4, 0);
    grid->addWidget(password, 5, 0);

    auto* readOnly = new MTextField(&window.widget);
    readOnly->setTitle(QStringLiteral("Server"));
    readOnly->setText(QStringLiteral("chat3.example.com"));
    readOnly->setReadOnly(true);
    grid->addWidget(caption(QStringLiteral("read-only"), &window.widget), 4, 1);
    grid->addWidget(readOnly, 5, 1);

    auto* multi = new MTextField(1, &window.widget);
    multi->setTitle(QStringLiteral("Canned response"));
    multi->setText(QStringLiteral("Hello! Thank you for contacting us.\nAn operator will be with you shortly.\n"
                                  "Line three\nLine four\nLine five\nLine six\nLine seven"));
    multi->setMaximumHeight(110);
    grid->addWidget(caption(QStringLiteral("multi-line"), &window.widget), 6, 0, 1, 2);
    grid->addWidget(multi, 7, 0, 1, 2);
    // Row 8 holds no widget and is the one row with a stretch, so it takes the spare height and
    // the fields stay together at the top.
    grid->setRowStretch(8, 1);

    window.widget.show();
    window.widget.activateWindow();
    // Focus takes effect in an active window, so the wait comes before setFocus() below. On a
    // platform that does not activate the window, the picture is still taken, after a warning.
    if (!QTest::qWaitForWindowActive(&window.widget))
        qWarning() << "The gallery window did not become active";
    invalid->editor()->setFocus();
    // The message counts as unfolded once the overlay is more than 10 pixels taller than the
    // editor: with an editor 24 pixels high, the overlay must reach 35.
    if (!QTest::qWaitFor([invalid] { return invalid->overlay()->height() > invalid->editor()->height() + 10; }))
        qWarning() << "The gallery did not settle";
    return window.grab();
}

// The labels give the window some content for the panel to lie over. The window is shown before
// the overlay is put on it.
QImage overlay(bool dark)
{
    Window window(dark, QSize(520, 340));
    auto* box = new QVBoxLayout(&window.widget);
    for (int i = 0; i < 8; ++i)
        box->addWidget(new MLabel(QStringLiteral("Visitor %1 is browsing the pricing page").arg(i + 1), &window.widget));
    window.widget.show();

    auto* panel = new QWidget;
    // A plain child widget does not paint a background of its own; without this the labels
    // underneath would show through the panel.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    auto* panelBox = new QVBoxLayout(panel);
    auto* title = new MLabel(QStringLiteral("Block 203.0.113.7?"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    panelBox->addWidget(title);
    auto* text = new MLabel(QStringLiteral("The visitor can no longer start chats from this address."), panel);
    text->setWordWrap(true);
    panelBox->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(new MButton(QStringLiteral("Cancel"), panel));
    buttons->addWidget(new MButton(QStringLiteral("Block"), panel));
    panelBox->addLayout(buttons);
    // A word-wrapped label can be squeezed into a narrow column, so the panel is given a least
    // width.
    panel->setMinimumWidth(300);
    OverlayWidget::showOverlay(panel, &window.widget);
    return window.grab();
}

// Stacks three toasts in one window and takes the picture when the stack has come to rest in the
// vertical centre.
QImage toasts(bool dark)
{
    Window window(dark, QSize(420, 260));
    auto* box = new QVBoxLayout(&window.widget);
    box->addWidget(new MLabel(QStringLiteral("Room: visitor 42"), &window.widget));
    box->addStretch();
    window.widget.show();
    new Toast(QStringLiteral("Text copied"), 60000, &window.widget);
    new Toast(QStringLiteral("Canned response saved"), 60000, &window.widget);
    auto* last = new Toast(QStringLiteral("File sent"), 60000, &window.widget);
    ToastArranger* arranger = ToastArranger::forWidget(&window.widget);
    arranger->arrange();
    // Let the stack glide into the centre.
    const QList<Toast*> all = window.widget.findChildren<Toast*>();
    // The toasts are looked up as children of the window; the first and second entries are read
    // without a check, so the lookup has to find them all.
    const Toast* first = all.first();
    // The height of the whole stack: three toasts and 20 pixels of spacing. The stack is centred
    // when the first toast's top is at half of what is left of the window's height. Toasts 30
    // pixels high give 110, and so a top of (260 - 110) / 2 = 75. The 260 repeats the height given
    // to Window above, and the two must change together.
    const int total = first->height() + all.at(1)->height() + last->height() + 20;
    if (!QTest::qWaitFor([first, total] { return first->y() == (260 - total) / 2; }))
        qWarning() << "The gallery did not settle";
    return window.grab();
}

// Starts with a window just 10 pixels high and a fixed width of 460, since the height the text
// needs is known only after it has been laid out.
QImage messageBox(bool dark)
{
    Window window(dark, QSize(460, 10));
    auto* layout = new QVBoxLayout(&window.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new MMessageBox(&window.widget);
    // The text is rich text. The server's answer holds <, > and &, which would be read as markup
    // if it were joined on as it is, so it goes through toHtml() first.
    box->setText(QStringLiteral("<b>Connection lost.</b><br>The chat server did not answer for 60 seconds. "
                                "See the <a href=\"https://example.com/help\">help page</a>.<br>")
                 + MMessageBox::toHtml(QStringLiteral("Server said: <error code=\"503\"> & retry later")));
    box->setWidgets({new MCheckBox(QStringLiteral("Do not show this again"), nullptr)});
    auto* retry = new MButton(QStringLiteral("Retry"), nullptr);
    retry->setButtonStyle(MButtonStyleBase::instance());
    auto* close = new MButton(QStringLiteral("Close"), nullptr);
    close->setButtonStyle(MButtonStyleBase::instance());
    box->setButtons({retry, close});
    layout->addWidget(box);
    window.widget.show();
    if (!QTest::qWaitFor([box] { return box->textBrowser()->height() > 40; }))
        qWarning() << "The gallery did not settle";
    // Resizing makes the contents lay themselves out again, which can change the size hint. The
    // second resize, after the events have been handled, takes up the new hint.
    window.widget.resize(460, window.widget.sizeHint().height());
    QCoreApplication::processEvents();
    window.widget.resize(460, window.widget.sizeHint().height());
    return window.grab();
}

} // namespace tst_widget_set_gallery_cpp

// Q_OBJECT in a .cpp file needs the .moc include at the end. Qt Test runs initTestCase() once
// before the rest, and gallery() once for each row that gallery_data() adds.
class TestWidgetSetGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gallery_data();
    void gallery();
};

void TestWidgetSetGallery::initTestCase()
{
    rendering::useProgramStyle();
}

void TestWidgetSetGallery::gallery_data()
{
    // The rows must come with a bool column named "dark", which gallery() fetches.
    rendering::addPaletteRows();
}

void TestWidgetSetGallery::gallery()
{
    using namespace tst_widget_set_gallery_cpp;
    QFETCH(bool, dark);
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    // All four scenes are drawn while the list is built, before the first check. The suffix keeps
    // the palettes apart on disk: the toasts become qtaux_widgets_base_toasts_light and
    // qtaux_widgets_base_toasts_dark.
    const QList<QPair<QString, QImage>> pictures{
        {QStringLiteral("qtaux_widgets_base_text_fields"), textFields(dark)},
        {QStringLiteral("qtaux_widgets_base_overlay"), overlay(dark)},
        {QStringLiteral("qtaux_widgets_base_toasts"), toasts(dark)},
        {QStringLiteral("qtaux_widgets_base_message_box"), messageBox(dark)},
    };
    for (const auto& [name, image] : pictures) {
        // QVERIFY returns from the function on failure, so the pictures after a failed one are not
        // saved for that row.
        QVERIFY(!image.isNull());
        QVERIFY(image.save(Screenshots::pngPath(name + suffix)));
    }
}

OC_TEST_MAIN(TestWidgetSetGallery)
#include "tst_WidgetSetGallery.moc"
