#pragma once

#include <QObject>

#include <atomic>

// The process-wide switch that says where emoticon pictures come from
// (EmoticonsSource); Svg until changed. Safe to use from any thread.
class EmoticonConfig : public QObject
{
    Q_OBJECT

public:
    static EmoticonConfig* instance();

    int emoticonsSource() const;
    // Emits emoticonsSourceChanged when the value differs from the current one.
    void setEmoticonsSource(int source);

signals:
    void emoticonsSourceChanged();

private:
    EmoticonConfig() = default;

    std::atomic<qint32> m_emoticonsSource{0};
};
