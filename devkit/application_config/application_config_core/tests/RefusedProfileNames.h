#pragma once

#include <QString>
#include <QTest>

// Rows of profile names that would act as key paths in the store; the
// column is "name".
inline void addRefusedProfileNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("only a slash") << "/";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
}
