#pragma once

#include <QString>

// Builds the plain text of an error or crash report: titled sections of
// "name: value" lines, each closed by an empty line.
class ErrorReportTextBuilder
{
public:
    // "-------------------- " (twenty hyphens and a blank), the title, "\n".
    void addSection(const QString& title);
    // "\n", then "name: " unless the name is empty, then the value.
    void addItem(const QString& name, const QString& value);
    // "\n\n": closes a section.
    void addBreak();
    // The text unchanged.
    void add(const QString& text);

    const QString& text() const { return m_text; }

private:
    QString m_text;
};
