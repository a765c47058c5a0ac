#pragma once

#include <QString>

// The processor's name, as the error report shows it.
class CpuInfo
{
public:
    CpuInfo() = default; // null
    CpuInfo(const QString& processorName, bool isProcessTranslated);

    static CpuInfo fetch();

    bool isNull() const { return m_isNull; }
    const QString& processorName() const { return m_processorName; }
    bool isProcessTranslated() const { return m_isProcessTranslated; }

private:
    bool m_isNull = true;
    QString m_processorName;
    bool m_isProcessTranslated = false;
};
