#pragma once

#include <QString>
#include <QTemporaryDir>

// What a benchmark of whole views sets up before it measures, for as long as
// it lives: its settings in a temporary home of its own, Qt's test folders,
// and the organisation and program names its settings are kept under. Made
// after the application object.
class BenchmarkHome
{
public:
    explicit BenchmarkHome(const QString& applicationName);

private:
    QTemporaryDir m_home;
};
