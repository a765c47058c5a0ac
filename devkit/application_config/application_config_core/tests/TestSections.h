/*
 * Supplies three small sections that the tests register, save and read back. Each hands its base a
 * fixed sub-key, "numbers", "flags" or "tree", and converts itself to an option tree and back. The
 * constructors run fromOpts on an empty tree, so a fresh object holds the same values as one read
 * from a store without its keys.
 */
#pragma once

#include "application_config_core/ConfigSectionBase.h"

#include <QString>
#include <QStringList>

// Small sections for the tests of the settings library: a number with a
// text, a flag, and a list kept in a child tree.
class NumberSection : public ConfigSectionBase<NumberSection>
{
public:
    NumberSection()
        : ConfigSectionBase(QStringLiteral("numbers"))
    {
        // Both keys are missing from the empty tree, so m_number becomes 7, not the 0 of its
        // initialiser, and m_text becomes "seven".
        fromOpts(Opts());
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("NumberSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.setInt32(QStringLiteral("m_number"), m_number);
        opts.setString(QStringLiteral("m_text"), m_text);
        return opts;
    }

    void fromOpts(const Opts& opts) override
    {
        // The option names must match those in toOpts, or a saved value would read back as its
        // default.
        m_number = opts.getInt32(QStringLiteral("m_number"), 7);
        m_text = opts.getString(QStringLiteral("m_text"), QStringLiteral("seven"));
    }

    bool operator==(const NumberSection& other) const = default;

    int m_number = 0;
    QString m_text;
};

class FlagSection : public ConfigSectionBase<FlagSection>
{
public:
    FlagSection()
        : ConfigSectionBase(QStringLiteral("flags"))
    {
        fromOpts(Opts());
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("FlagSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.setBool(QStringLiteral("m_flag"), m_flag);
        opts.setString(QStringLiteral("m_proxyPassword"), m_proxyPassword);
        return opts;
    }

    void fromOpts(const Opts& opts) override
    {
        m_flag = opts.getBool(QStringLiteral("m_flag"), false);
        m_proxyPassword = opts.getString(QStringLiteral("m_proxyPassword"), QString());
    }

    // Compares both members, so a test can check a section against the defaults with one QCOMPARE.
    bool operator==(const FlagSection& other) const = default;

    bool m_flag = false;
    QString m_proxyPassword;
};

class TreeSection : public ConfigSectionBase<TreeSection>
{
public:
    TreeSection()
        : ConfigSectionBase(QStringLiteral("tree"))
    {
        fromOpts(Opts());
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("TreeSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        // The list goes into a child tree; an empty one still leaves the key "m_items/Size" in the
        // store.
        opts.setStringList(QStringLiteral("m_items"), m_items);
        return opts;
    }

    void fromOpts(const Opts& opts) override { m_items = opts.getStringList(QStringLiteral("m_items"), {}); }

    bool operator==(const TreeSection& other) const = default;

    QStringList m_items;
};
