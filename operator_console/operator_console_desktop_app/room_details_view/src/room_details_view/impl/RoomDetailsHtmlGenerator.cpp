/*
 * Turns a room's talkers into table rows of HTML, colours included, for a rich text widget. The
 * caller puts documentStart() and documentEnd() around the rows and gives the location before
 * asking for them. A talker whose session the operator pool knows gets an operator section,
 * another one a visitor section, made from the visitor in the model and from the details the
 * talker itself carries. Values pass through linkedText(), linkedMarkup() or escaped() on their
 * way into row(), which inserts them as markup without escaping them again.
 */
#include "room_details_view/impl/RoomDetailsHtmlGenerator.h"

#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "country_info/CountryInfo.h"
#include "qtaux_gui/HtmlImage.h"
#include "qtaux_gui/MPalette.h"
#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_core/prime/SafeHtml.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Operator.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/WallClock.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>

namespace room_details_dialog {

namespace room_details_html_generator_cpp {

    // These keys are compared with the names of the talker's details, so they must keep this
    // spelling; the captions shown come from RoomDetailsPhrases.
    const QString kIpAddressKey = QStringLiteral("IP Address");
    const QString kReferrerKey = QStringLiteral("Referrer");
    const QString kBrowserOsKey = QStringLiteral("Browser/OS");
    const QString kHostNameKey = QStringLiteral("Host Name");
    // Stands for a missing referrer. It is replaced by an empty text below, so that it isn't shown
    // as if it were an address.
    const QString kUnknownReferrer = QStringLiteral("Unknown");

    // A text from outside cut to what the details show, ending in an
    // ellipsis: the dialog lays its page out whole, and a value of a
    // megabyte stalled the window for minutes.
    QString shownText(const QString& text)
    {
        constexpr qsizetype kShownLength = 2000;
        return StringUtil::cutForDisplay(text, kShownLength, u"\u2026");
    }

    QString escaped(const QString& text)
    {
        // Cut first and escaped second, so that the cut can't fall inside an entity such as
        // "&amp;".
        QString result = shownText(text).toHtmlEscaped();
        // toHtmlEscaped() leaves the single quote alone, so it is replaced here.
        result.replace(QLatin1Char('\''), QLatin1String("&#39;"));
        return result;
    }

    QString colorName(const QColor& color)
    {
        // The form is #AARRGGBB, so opaque red gives "#ffff0000".
        return color.name(QColor::HexArgb);
    }

    // The pool is the only test: a talker it doesn't know counts as a visitor throughout this
    // code.
    bool isOperatorTalker(const Model* model, const RoomTalker& talker)
    {
        return model->operatorPool()->operatorByOperatorSessionId(talker.sessionId()) != nullptr;
    }

    // Null when the room has no visitor relation or when the pool doesn't hold the visitor, so
    // callers must check.
    const Visitor* roomVisitor(const Model* model, const Room* room)
    {
        qint64 visitorId = 0;
        if (!model->visitorToRoomRelations()->visitorIdByRoomId(room->roomId(), &visitorId))
            return nullptr;
        return model->visitorPool()->visitorByVisitorId(visitorId);
    }

} // namespace room_details_html_generator_cpp

RoomDetailsHtmlGenerator::RoomDetailsHtmlGenerator(const Model* model, const MPalette* palette)
    : m_model(model)
    , m_palette(palette)
    , m_visitorDetailKeys{room_details_html_generator_cpp::kIpAddressKey, room_details_html_generator_cpp::kReferrerKey,
                          room_details_html_generator_cpp::kBrowserOsKey, room_details_html_generator_cpp::kHostNameKey}
{
}

QString RoomDetailsHtmlGenerator::documentStart()
{
    return QStringLiteral("<html><body><table cellpadding=\"2\" >");
}

QString RoomDetailsHtmlGenerator::documentEnd()
{
    return QStringLiteral("</table></body></html>");
}

bool RoomDetailsHtmlGenerator::hasVisitorTalker(const Room* room) const
{
    using namespace room_details_html_generator_cpp;
    if (!room)
        return false;
    for (const RoomTalker& talker : room->talkers()) {
        if (!isOperatorTalker(m_model, talker))
            return true;
    }
    return false;
}

// One call gives either the operators or the others, so two calls over the same talkers put the
// visitor above the operators whatever the talkers' order. The visitor is looked up once for the
// room, and each talker that isn't an operator gets that visitor's rows.
QString RoomDetailsHtmlGenerator::generateTalkersHtml(const Room* room, bool operators) const
{
    using namespace room_details_html_generator_cpp;
    if (!room)
        return QString();
    const Visitor* visitor = operators ? nullptr : roomVisitor(m_model, room);
    QString html;
    for (const RoomTalker& talker : room->talkers()) {
        Operator* op = m_model->operatorPool()->operatorByOperatorSessionId(talker.sessionId());
        if (operators && op)
            html += generateOperatorDetailsHtml(op);
        else if (!operators && !op)
            html += visitorSection(visitor, talker);
    }
    return html;
}

QString RoomDetailsHtmlGenerator::generateOperatorDetailsHtml(const Operator* op) const
{
    using namespace room_details_html_generator_cpp;
    if (!op) {
        qCritical() << "Operator is null";
        return QString();
    }
    // Plain text: its links and the text around them are escaped once, as
    // they are made.
    QString departments = op->departments();
    // linkedText() escapes its input, so a "<br>" left in would show as text; "Sales<br>Support"
    // becomes "Sales, Support".
    departments.replace(QLatin1String("<br>"), QLatin1String(", "));
    return titleRow(RoomDetailsPhrases::operatorTitle() + QLatin1String(" - ") + escaped(op->nickName()))
        + row(RoomDetailsPhrases::fullName(), linkedText(op->fullName()))
        + row(RoomDetailsPhrases::email(), linkedText(op->email()))
        + row(RoomDetailsPhrases::departments(), linkedText(departments))
        + row(RoomDetailsPhrases::room(), QString::number(op->roomCount()))
        + row(RoomDetailsPhrases::presence(), escaped(op->presenceStatus().displayName()));
}

// Works on the finished text and not on the model, as the rest of the previous document is to
// stay. It finds the row by the exact bold caption that row() writes, so the two must change
// together. When there is no such row, for instance because it was removed before, the text comes
// back unchanged.
QString RoomDetailsHtmlGenerator::generateHtmlOfLeftVisitor(const QString& previousHtml) const
{
    const QString currentPageCell = QStringLiteral("<b>") + label(RoomDetailsPhrases::currentPage()) + QLatin1String(":</b>");
    const qsizetype cell = previousHtml.indexOf(currentPageCell);
    if (cell < 0)
        return previousHtml;
    // Searches backwards from the caption for the start of its row, which works because rows begin
    // with a plain "<tr>" without attributes.
    const qsizetype rowStart = previousHtml.lastIndexOf(QLatin1String("<tr>"), cell);
    const qsizetype rowEnd = previousHtml.indexOf(QLatin1String("</tr>"), cell);
    if (rowStart < 0 || rowEnd < 0)
        return previousHtml;
    QString kept = previousHtml;
    // The 5 is the length of "</tr>": with the row starting at 100 and its end tag at 180, 85
    // characters go, up to and including 184.
    kept.remove(rowStart, rowEnd + 5 - rowStart);
    return kept;
}

// The talker's own details come first, then the rows from the model's visitor. Without a visitor
// the details are all there is, which is why talkerDetailRows() is told whether one is known.
QString RoomDetailsHtmlGenerator::visitorSection(const Visitor* visitor, const RoomTalker& talker) const
{
    using namespace room_details_html_generator_cpp;
    QString html = titleRow(RoomDetailsPhrases::visitor() + QLatin1String(" - ") + escaped(talker.nickName()));
    html += talkerDetailRows(talker, visitor != nullptr);
    if (!visitor)
        return html;
    html += locationRow(visitor->geoLocationInfo());
    html += row(RoomDetailsPhrases::localTime(), escaped(localTimeText(visitor->geoLocationInfo())));
    html += row(RoomDetailsPhrases::ip(), linkedText(visitor->ipAddress()));
    html += row(RoomDetailsPhrases::host(), linkedText(visitor->hostName()));
    // The last page visited counts as the current one only while the visitor is on the site.
    if (visitor->presenceStatus() == VisitorPresenceStatus::OnSite)
        html += row(RoomDetailsPhrases::currentPage(), linkedText(visitor->navigations().lastPage().location()));
    const Visitor::IconTextSummary& referrer = visitor->referrerSummary();
    // When the summary has a text, that text is shown as a link to the full referrer; otherwise
    // the referrer itself is shown.
    const QString referrerText = referrer.text().isEmpty()
        ? linkedText(visitor->referrer() == kUnknownReferrer ? QString() : visitor->referrer())
        : link(escaped(visitor->referrer()), escaped(referrer.text()));
    html += imageRow(RoomDetailsPhrases::referrer(), referrer.icon(), referrerText);
    const Visitor::UserAgentSummary& userAgent = visitor->userAgentSummary();
    html += imageRow(RoomDetailsPhrases::browser(), userAgent.browserIcon(), linkedText(userAgent.browserDisplayText()));
    html += imageRow(RoomDetailsPhrases::os(), userAgent.osIcon(), linkedText(userAgent.osDisplayText()));
    html += row(RoomDetailsPhrases::userAgent(), linkedText(visitor->userAgent()));
    return html;
}

QString RoomDetailsHtmlGenerator::talkerDetailRows(const RoomTalker& talker, bool isVisitorKnown) const
{
    using namespace room_details_html_generator_cpp;
    QString html;
    for (const auto& [rawKey, value] : talker.talkerDetails()) {
        // Details may come with or without the colon: "Referrer:" and "Referrer" both match the
        // key.
        const QString key = StringUtil::rightTrimmed(rawKey, QStringLiteral(":"));
        if (isVisitorKnown && m_visitorDetailKeys.contains(key))
            continue;
        // Reached only when the visitor is unknown, so the location comes from what the caller
        // gave and not from a visitor. It is tied to this detail, so a talker without an IP
        // address gets no location row.
        if (key == kIpAddressKey) {
            if (!m_geoLocationInfo.isNull())
                html += locationRow(m_geoLocationInfo);
            html += row(RoomDetailsPhrases::ip(), linkedText(value));
        } else if (key == kHostNameKey) {
            html += row(RoomDetailsPhrases::host(), linkedText(value));
        } else if (key == kReferrerKey) {
            html += referrerRowsOfDetail(value);
        } else if (key == kBrowserOsKey) {
            const UserAgentInfo info = user_agent_http_header_parser::parse(value);
            html += imageRow(RoomDetailsPhrases::browser(), info.browserIcon(), linkedText(info.browserDisplayText()));
            html += imageRow(RoomDetailsPhrases::os(), info.osIcon(), linkedText(info.osDisplayText()));
            html += row(RoomDetailsPhrases::userAgent(), linkedText(value));
        } else {
            // Other details keep their own caption, and their value is markup, not plain text. It
            // is cut before SafeHtml takes it, so a tag split by the cut is already in what
            // SafeHtml works on.
            html += row(key, linkedMarkup(SafeHtml::fromEscapedMarkup(shownText(value))));
        }
    }
    return html;
}

QString RoomDetailsHtmlGenerator::referrerRowsOfDetail(const QString& referrer) const
{
    using namespace room_details_html_generator_cpp;
    const ReferrerInfo info = referrer_http_header_parser::parse(referrer);
    // Without a search phrase the address itself is shown, and "Unknown" gives an empty value, for
    // which row() makes no row.
    if (info.searchPhrase().isEmpty())
        return row(RoomDetailsPhrases::referrer(), linkedText(referrer == kUnknownReferrer ? QString() : referrer));
    return imageRow(RoomDetailsPhrases::referrer(), info.icon(),
                    link(escaped(referrer), escaped(info.searchPhrase())));
}

QString RoomDetailsHtmlGenerator::locationRow(const GeoLocationInfo& geo) const
{
    const CountryInfo& country = findCountryInfoByCountryCode(geo.countryCode());
    return imageRow(RoomDetailsPhrases::location(), country.countryFlag(), linkedText(locationText(geo)));
}

// The title goes in as markup, so callers escape the names they put into it.
QString RoomDetailsHtmlGenerator::titleRow(const QString& title) const
{
    using namespace room_details_html_generator_cpp;
    return QStringLiteral("<tr><td colspan=\"2\"><font size=\"+1\" color=\"") + colorName(m_palette->text1())
        + QStringLiteral("\"><b>") + title + QStringLiteral("</b></font></td></tr>");
}

// The caption is escaped by label(), but the value is inserted as it is and must already be
// markup. An empty or blank caption or value gives no row at all, so callers can pass missing
// fields without checking them.
QString RoomDetailsHtmlGenerator::row(const QString& caption, const QString& valueMarkup) const
{
    using namespace room_details_html_generator_cpp;
    if (caption.trimmed().isEmpty() || valueMarkup.trimmed().isEmpty())
        return QString();
    return QStringLiteral("<tr><td valign=\"left\" align=\"left\"><font color=\"") + colorName(m_palette->text2())
        + QStringLiteral("\"><b>") + label(caption) + QStringLiteral(":</b></font></td><td valign=\"left\">")
        + valueMarkup + QStringLiteral("</td></tr>");
}

QString RoomDetailsHtmlGenerator::imageRow(const QString& caption, const QImage& image, const QString& textMarkup) const
{
    if (caption.trimmed().isEmpty())
        return QString();
    // An image is enough to keep the row: with a flag but no text, the value isn't empty.
    return row(caption, imageHtml(image) + textMarkup);
}

// Both arguments must be escaped already; a bare double quote in the address would end the href
// attribute early.
QString RoomDetailsHtmlGenerator::link(const QString& address, const QString& text) const
{
    using namespace room_details_html_generator_cpp;
    return QStringLiteral("<a style=\"color:") + colorName(m_palette->link()) + QStringLiteral("\" href=\"") + address
        + QStringLiteral("\">") + text + QStringLiteral("</a>");
}

QString RoomDetailsHtmlGenerator::linkedText(const QString& text) const
{
    using namespace room_details_html_generator_cpp;
    QString html;
    const QString color = colorName(m_palette->link());
    // The tokens are made from the plain text and each is escaped only afterwards; escaping first
    // would put entities into the addresses the tokenizer looks for.
    for (const HrefToken& token : HrefTokenizer().tokenize(shownText(text)))
        html += token.type() == HrefTokenType::TextNormal ? escaped(token.text()) : token.toHtmlAnchor(color);
    return html;
}

// Goes through the markup one text and one tag at a time. For "see <b>x</b>" the first round takes
// "see " and the tag at 4 to 6 and goes on at 7; the second takes "x" and "</b>" at 8 to 11 and
// ends at 12, the size.
QString RoomDetailsHtmlGenerator::linkedMarkup(const QString& markup) const
{
    using namespace room_details_html_generator_cpp;
    // Only the text between tags and outside anchors is looked at, so that
    // the targets and texts of existing links stay as they are.
    QString html;
    const QString color = colorName(m_palette->link());
    bool inAnchor = false;
    qsizetype position = 0;
    while (position < markup.size()) {
        const qsizetype open = markup.indexOf(QLatin1Char('<'), position);
        const qsizetype close = open < 0 ? -1 : markup.indexOf(QLatin1Char('>'), open);
        // A "<" with no ">" after it starts no tag: for "a < b" the text is everything that is
        // left, and the loop ends after it.
        const QString text = markup.mid(position, (close < 0 ? markup.size() : open) - position);
        if (inAnchor) {
            html += text;
        } else {
            // The text is markup: a link found in it stands for its text with
            // the entities decoded, which the anchor escapes again.
            for (const HrefToken& token : HrefTokenizer().tokenize(text)) {
                html += token.type() == HrefTokenType::TextNormal
                    ? token.text()
                    : HrefToken(token.type(), StringUtil::unescapeHtml(token.text()), token.startIndex())
                          .toHtmlAnchor(color);
            }
        }
        if (close < 0)
            break;
        const QStringView tag = QStringView(markup).mid(open, close + 1 - open);
        // The space in "<a " keeps tags such as "<abbr>" from being taken for anchors. The
        // comparison is case-sensitive.
        if (tag.startsWith(QLatin1String("<a ")) || tag == QLatin1String("<a>"))
            inAnchor = true;
        else if (tag == QLatin1String("</a>"))
            inAnchor = false;
        html += tag;
        position = close + 1;
    }
    return html;
}

// The first 25 characters get non-breaking spaces, so a short caption stays on one line while a
// longer one can still wrap: of 30 characters, the last 5 keep their plain spaces. The caption is
// split before escaping, so no entity is cut, and "&nbsp;" goes in afterwards, so its ampersand
// isn't escaped.
QString RoomDetailsHtmlGenerator::label(const QString& caption)
{
    using namespace room_details_html_generator_cpp;
    QString head = escaped(caption.left(25));
    head.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return head + escaped(caption.mid(25));
}

QString RoomDetailsHtmlGenerator::imageHtml(const QImage& image)
{
    if (image.isNull())
        return QString();
    // The logical size is written out, so an image with more pixels for a dense screen isn't drawn
    // larger. The space after the tag parts it from the text.
    const QSize size = DpiInfo::logicalSize(image);
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"/> ")
        .arg(HtmlImage::dataUrl(image))
        .arg(size.width())
        .arg(size.height());
}

QString RoomDetailsHtmlGenerator::locationText(const GeoLocationInfo& geo)
{
    const CountryInfo& country = findCountryInfoByCountryCode(geo.countryCode());
    QStringList parts;
    // A country code that isn't found is shown as it stands. Empty parts are dropped, so France
    // without a region but with Lyon and 69001 gives "France, Lyon, 69001".
    for (const QString& part : {country.isNull() ? geo.countryCode() : country.countryName(), geo.region(), geo.city(),
                                geo.zipCode()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1String(", "));
}

QString RoomDetailsHtmlGenerator::localTimeText(const GeoLocationInfo& geo)
{
    // The UTC time is moved by the visitor's offset, so its clock reading is the visitor's
    // although it is still marked as UTC. Offsets of 60 and 60 minutes add 7200 seconds, and 12:00
    // becomes 14:00.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(WallClock::nowMillis(), Qt::UTC).addSecs((qint64(geo.timeZoneOffsetMins()) + geo.dayLightSavingMins()) * 60);
    // Only the time is formatted, in the application's default locale, so a visitor already in
    // another day shows no sign of it.
    return QLocale().toString(local.time(), QLocale::ShortFormat);
}

} // namespace room_details_dialog
