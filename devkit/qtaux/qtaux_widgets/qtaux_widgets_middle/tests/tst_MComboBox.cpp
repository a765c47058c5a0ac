/*
 * Checks the combo box's item delegate, its scroll bars and the look of its open list. The item
 * tests need no popup: paintItem hands the delegate a style option built by hand and returns the
 * pixels it painted. The delegate has to replace the option's palette with the one attached to the
 * window, at each paint, and to drop the focus look when the frame is switched off. The gallery
 * opens the real list and joins it with the window in one picture.
 */
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "qtaux_widgets_middle/mcombo_box/impl/MComboBoxDelegate.h"

#include "MiddleTestUtil.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include "qtaux_widgets_base/common/MScrollBar.h"
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

namespace tst_mcombo_box_cpp {

// Opens the delegate's protected parts to the test.
class OpenDelegate : public MComboBoxDelegate
{
public:
    using MComboBoxDelegate::drawFocus;
    using MComboBoxDelegate::initStyleOption;
};

// One item painted by the combo box's delegate into a transparent image.
QImage paintItem(MComboBox* comboBox, QStyle::State state)
{
    // The pixels of a new QImage are undefined, so it is filled before anything is painted on it.
    QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state;
    // A palette that differs from the attached one, so that a delegate painting with the caller's
    // colours can be told apart.
    option.palette = QPalette(Qt::magenta);
    option.font = comboBox->font();
    option.fontMetrics = QFontMetrics(option.font);
    // Paints row 0, so the combo box must already have an item.
    comboBox->itemDelegate()->paint(&painter, option, comboBox->model()->index(0, 0));
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

bool containsColor(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // An exact match, alpha included: blended edge pixels do not count, and an opaque
            // colour is found only where it was painted opaque.
            if (image.pixel(x, y) == color.rgba())
                return true;
        }
    }
    return false;
}

} // namespace tst_mcombo_box_cpp

class TestMComboBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void itemsFollowPalette();
    void focusFrame();
    void gallery_data();
    void gallery();
};

void TestMComboBox::construction()
{
    MComboBox comboBox(nullptr);
    QVERIFY(comboBox.isItemFocusFrameVisible());
    QVERIFY(qobject_cast<MComboBoxDelegate*>(comboBox.itemDelegate()));
    // As a child of the combo box, the delegate is deleted together with it.
    QCOMPARE(comboBox.itemDelegate()->parent(), &comboBox);
    QVERIFY(qobject_cast<MScrollBar*>(comboBox.view()->verticalScrollBar()));
    QVERIFY(qobject_cast<MScrollBar*>(comboBox.view()->horizontalScrollBar()));
    QCOMPARE(comboBox.view()->verticalScrollBar()->orientation(), Qt::Vertical);
    QCOMPARE(comboBox.view()->horizontalScrollBar()->orientation(), Qt::Horizontal);
}

void TestMComboBox::itemsFollowPalette()
{
    using namespace tst_mcombo_box_cpp;
    MPalette palette;
    rendering::buildPalette(&palette, false);
    QWidget window;
    MPalette::attach(&palette, &window);
    auto* comboBox = new MComboBox(&window);
    comboBox->addItem(QStringLiteral("English"));

    // The delegate is an MComboBoxDelegate, not an OpenDelegate: its
    // protected member is reached through a member pointer, not a cast.
    const auto* delegate = static_cast<const MComboBoxDelegate*>(comboBox->itemDelegate());
    // A member named through the using-declaration keeps the type of a base class member, so the
    // pointer can be applied to a delegate that is no OpenDelegate.
    constexpr auto initStyleOption = &OpenDelegate::initStyleOption;
    QStyleOptionViewItem option;
    option.palette = QPalette(Qt::magenta);
    (delegate->*initStyleOption)(&option, QModelIndex());
    QCOMPARE(option.palette, palette.qPalette());

    // Taken from the Active group, to match the State_Active passed to paintItem.
    const QColor lightHighlight = palette.qPalette().color(QPalette::Active, QPalette::Highlight);
    QImage selected = paintItem(comboBox, QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active);
    QVERIFY(containsColor(selected, lightHighlight));

    // The palette is looked up at every paint: a switch to dark shows at the next one.
    rendering::buildPalette(&palette, true);
    const QColor darkHighlight = palette.qPalette().color(QPalette::Active, QPalette::Highlight);
    // If both palettes had the same highlight, finding the dark one below would not prove that the
    // palette was looked up again.
    QVERIFY(darkHighlight != lightHighlight);
    selected = paintItem(comboBox, QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active);
    QVERIFY(containsColor(selected, darkHighlight));
    QVERIFY(!containsColor(selected, QColor(Qt::magenta)));
}

void TestMComboBox::focusFrame()
{
    using namespace tst_mcombo_box_cpp;
    MComboBox comboBox(nullptr);
    // The text is empty, so that the images differ only by what focus adds.
    comboBox.addItem(QString());
    const QStyle::State focused = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Active;
    const QImage withFrame = paintItem(&comboBox, focused);
    comboBox.setItemFocusFrameVisible(false);
    QVERIFY(!comboBox.isItemFocusFrameVisible());
    const QImage withoutFrame = paintItem(&comboBox, focused);
    QVERIFY(withFrame != withoutFrame);
    // Switching the frame off must remove every trace of focus: the item has to look exactly as it
    // does without State_HasFocus.
    QCOMPARE(withoutFrame, paintItem(&comboBox, QStyle::State_Enabled | QStyle::State_Active));
}

void TestMComboBox::gallery_data()
{
    rendering::addPaletteRows();
}

void TestMComboBox::gallery()
{
    QFETCH(bool, dark);
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QVBoxLayout(&window);
    auto* comboBox = new MComboBox(&window);
    for (const char* language : {"Automatic", "English", "German", "French", "Russian", "Chinese", "Vietnamese",
                                 "Spanish", "Turkish", "Ukrainian", "Hungarian", "Romanian"})
        comboBox->addItem(QString::fromLatin1(language));
    comboBox->setCurrentIndex(1);
    layout->addWidget(comboBox);
    layout->addStretch();
    window.resize(260, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The open list, drawn under the closed box.
    comboBox->showPopup();
    // The list opens in a window of its own, which window.grab() does not include, so it is
    // grabbed separately.
    QWidget* popup = comboBox->view()->window();
    QTRY_VERIFY(popup->isVisible());
    popup->setPalette(palette.qPalette());
    // Room for the window, a gap of 8 and the list: heights of 260 and 200 give 468. The width
    // stays the window's, so a list wider than that less its offset of 8 would be cut off.
    QImage image(window.width(), window.height() + popup->height() + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.qPalette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(8, window.height() + 8, popup->grab());
    painter.end();
    // Closed only after the grab, which needs the list laid out and open.
    comboBox->hidePopup();
    QVERIFY(rendering::saveScreenshot(image, QStringLiteral("qtaux_widgets_middle_combo_box"), dark));
}

OC_TEST_MAIN(TestMComboBox)
#include "tst_MComboBox.moc"
