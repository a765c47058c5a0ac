#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/misc/ExternalLinks.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

namespace mmessage_box_cpp {

// The message body: as tall as its text, never scrolls; web and mail links
// open in the desktop's programs, other links are ignored.
class TextBrowser : public QTextBrowser
{
public:
    explicit TextBrowser(QWidget* parent)
        : QTextBrowser(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, &TextBrowser::openLink);
        // The height follows the text: a pane that sizes the box by its hint
        // must not keep the hint it had before the text was set.
        connect(document(), &QTextDocument::contentsChanged, this, [this] { updateGeometry(); });
    }

    QSize sizeHint() const override
    {
        if (toPlainText().isEmpty())
            return QSize(0, 0);
        if (document()->textWidth() > 0)
            return QSize(QTextBrowser::sizeHint().width(), int(document()->size().height()));
        // Not laid out at a width yet: as tall as the text is when no line
        // is wrapped, so that a pane sized before the box is shown has room
        // for it.
        std::unique_ptr<QTextDocument> unwrapped(document()->clone());
        unwrapped->setTextWidth(-1);
        return QSize(QTextBrowser::sizeHint().width(), qCeil(unwrapped->size().height()));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

    // As tall as the text is at a width: a pane lays the box out at the
    // width it gets, before the browser is shown or resized to it.
    bool hasHeightForWidth() const override { return !document()->isEmpty(); }

    int heightForWidth(int width) const override
    {
        const qreal textWidth = width - 2 * frameWidth();
        if (document()->textWidth() == textWidth)
            return qCeil(document()->size().height());
        std::unique_ptr<QTextDocument> laidOut(document()->clone());
        laidOut->setTextWidth(textWidth);
        return qCeil(laidOut->size().height());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        updateDocumentWidth();
    }

    void showEvent(QShowEvent* event) override
    {
        QTextBrowser::showEvent(event);
        updateDocumentWidth();
    }

private:
    void updateDocumentWidth()
    {
        document()->setTextWidth(width() - 2 * frameWidth());
        updateGeometry();
    }

    void openLink(const QUrl& url)
    {
        if (ExternalLinks::isOpenable(url))
            QDesktopServices::openUrl(url);
    }
};

} // namespace mmessage_box_cpp

MMessageBox::MMessageBox(QWidget* parent)
    : QWidget(parent)
    , m_textBrowser(new mmessage_box_cpp::TextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    const DpiInfo dpi(this);
    m_mainLayout = new QVBoxLayout(this);
    const int margin = dpi.scaledX(10);
    m_mainLayout->setContentsMargins(margin, margin, margin, margin);
    m_mainLayout->addStretch(0);
    m_mainLayout->addWidget(m_textBrowser, 0);
    m_widgetsLayout = new QVBoxLayout();
    m_mainLayout->addLayout(m_widgetsLayout, 0);
    m_mainLayout->addStretch(0);
    setWidgets({});

    auto* ok = new MButton(QStringLiteral("Ok"), this);
    ok->setButtonStyle(MButtonStyleBase::instance());
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
    setButtons({ok});
}

MMessageBox::~MMessageBox() = default;

void MMessageBox::setText(const QString& html)
{
    const QString linkColor = MPalette::fromObject(this)->link().name(QColor::HexArgb);
    m_textBrowser->setHtml(QStringLiteral("<html><head><style>* {font-size: 1.2em;}a {color: ") + linkColor
                           + QStringLiteral(";}</style></head><body>") + html + QStringLiteral("</body></html>"));
}

QString MMessageBox::toHtml(const QString& plainText)
{
    QString html = plainText.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

void MMessageBox::setWidgets(const QList<QWidget*>& widgets)
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    if (widgets.isEmpty()) {
        m_widgetsLayout->setContentsMargins(0, 0, 0, 0);
        return;
    }
    const DpiInfo dpi(this);
    const QMargins margins = m_widgetsLayout->contentsMargins();
    m_widgetsLayout->setContentsMargins(dpi.scaledX(10), margins.top(), dpi.scaledX(10), dpi.scaledY(10));
    for (QWidget* widget : widgets) {
        widget->setParent(this, widget->windowFlags() & ~Qt::WindowType_Mask);
        m_widgets.append(widget);
        m_widgetsLayout->addWidget(widget, 0);
    }
}

void MMessageBox::setButtons(const QList<QWidget*>& buttons)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    delete m_buttonsLayout;
    m_buttonsLayout = new QHBoxLayout();
    m_buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonsLayout->setSpacing(DpiInfo(this).scaledY(12));
    m_buttonsLayout->addStretch(0);
    for (QWidget* button : buttons) {
        button->setParent(this);
        m_buttons.append(button);
        m_buttonsLayout->addWidget(button, 0);
    }
    m_buttonsLayout->addStretch(0);
    m_mainLayout->addLayout(m_buttonsLayout, 0);
}

void MMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
}
