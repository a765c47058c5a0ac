#pragma once

#include <QString>

class MPalette;
class QImage;
class Visitor;

namespace visitor_details_view_impl {

// Builds one visitor's general information page: Location and Country Info
// side by side, then Custom Fields and Other Details. Visitor text is
// escaped; the custom fields are markup from the web site and pass the
// shared sanitizer. Keeps no state beyond one call.
class VisitorGeneralInfoHtmlGenerator
{
public:
    VisitorGeneralInfoHtmlGenerator(const Visitor* visitor, const MPalette* palette);

    QString generate() const;

    static const QString& sectionNameClass();
    static const QString& fieldNameClass();

private:
    QString styleSheet() const;
    QString locationSection() const;
    QString countryInfoSection() const;
    QString customFieldsSection() const;
    QString otherDetailsSection() const;
    QString referrerValue() const;

    static QString sectionHeaderRow(const QString& title, int columns);
    static QString textFieldRow(const QString& label, const QString& valueMarkup);
    static QString imageFieldRow(const QString& label, const QImage& image);
    static QString iconFieldRow(const QString& label, const QImage& icon, const QString& valueMarkup);
    // Plain text escaped, its web and mail addresses as anchors; a null text
    // stays null and an empty one empty. A text longer than a page shows in
    // a field is cut, ending in an ellipsis.
    static QString linkify(const QString& value);
    static QString imageHtml(const QImage& image);

    const Visitor* m_visitor;
    const MPalette* m_palette;
};

} // namespace visitor_details_view_impl
