#include "config/CommonConfig.h"
#include "config/Config.h"

#include "OcTest.h"
#include "SectionKeyTable.h"
#include "TemporarySettingsStore.h"

#include <QFont>
#include <QGuiApplication>
#include <QObject>
#include <QSet>
#include <QTest>

#include <memory>

// Every key of every section, checked against the store that the program
// writes at its first start: names, defaults, stored texts and order.
class TestSectionKeys : public QObject
{
    Q_OBJECT

private:
    static QString expectedText(const QString& text)
    {
        return text == "<font>" ? QGuiApplication::font().family() : text;
    }

    // The names of a tree as "child/name" paths: each child's, then the values.
    static QStringList flatNames(const Opts& opts, const QString& prefix = QString())
    {
        QStringList names;
        QString name;
        const Opts* child = nullptr;
        for (int i = 0; opts.children().at(i, &name, &child); ++i)
            names += flatNames(*child, prefix + name + "/");
        QString text;
        for (int i = 0; opts.values().at(i, name, text); ++i)
            names.append(prefix + name);
        return names;
    }

    static const ConfigSection* sectionOf(const Config& config, const QString& className)
    {
        const ConfigSection* section = config.commonConfigSections().findByClassName(className);
        return section != nullptr ? section : config.profiles().first()->configSections().findByClassName(className);
    }

    std::unique_ptr<TemporarySettingsStore> m_store;
    std::unique_ptr<Config> m_config;

private slots:
    void initTestCase()
    {
        m_store = std::make_unique<TemporarySettingsStore>();
        m_config = std::make_unique<Config>(nullptr);
        // The first start writes the profile "default"; the common sections
        // reach the store with their first save, which writes all three: a
        // change and its undoing leave them there with their defaults.
        QVERIFY(m_store->keys("common_configs").isEmpty());
        CommonConfig common = CommonConfig::getFrom(m_config.get());
        common.setDisplayLanguage(Tr::German);
        common.saveTo(m_config.get());
        CommonConfig::getDefault().saveTo(m_config.get());
    }

    void cleanupTestCase()
    {
        m_config.reset();
        m_store.reset();
    }

    void storedDefaults_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        for (const SectionKey& row : sectionKeyTable())
            QTest::addRow("%s %s", qPrintable(row.className), qPrintable(row.key)) << row.group << row.key
                                                                                   << row.defaultText;
    }

    void storedDefaults()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const QString fullKey = group + "/" + key;
        QVERIFY2(m_store->contains(fullKey), qPrintable(fullKey));
        QCOMPARE(m_store->value(fullKey).toString(), expectedText(text));
    }

    // Nothing but the keys of the table is written.
    void noOtherKeys()
    {
        QSet<QString> expected{"profile/default/isActive"};
        for (const SectionKey& row : sectionKeyTable())
            expected.insert(row.group + "/" + row.key);
        const QStringList stored = m_store->keys();
        QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), expected);
    }

    void keysAreWrittenInTableOrder()
    {
        QMap<QString, QStringList> keysByClass;
        QStringList classes;
        for (const SectionKey& row : sectionKeyTable()) {
            if (!classes.contains(row.className))
                classes.append(row.className);
            keysByClass[row.className].append(row.key);
        }
        QCOMPARE(classes.size(), 13);
        for (const QString& className : classes) {
            const ConfigSection* section = sectionOf(*m_config, className);
            QVERIFY2(section != nullptr, qPrintable(className));
            QCOMPARE(flatNames(section->toOpts()), keysByClass.value(className));
        }
    }

    // Every section read from a store that holds none of its keys, made
    // new, and the built-in default are equal.
    void defaultsAgreeEverywhere()
    {
        for (const ConfigSection* section : m_config->commonConfigSections().configSections()
                 + m_config->profiles().first()->configSections().configSections()) {
            std::unique_ptr<ConfigSection> fresh(section->clone());
            fresh->fromOpts(Opts());
            QVERIFY2(fresh->equals(*section), qPrintable(section->className()));
            QCOMPARE(fresh->toOpts(), section->toOpts());
        }
    }
};

OC_TEST_GUI_MAIN(TestSectionKeys)
#include "tst_SectionKeys.moc"
