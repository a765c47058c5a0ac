#pragma once

#include <QObject>

#include <memory>

class SystemThemeSource;

// Tells whether the desktop's applications use a dark theme and announces
// every change of that setting. There is one watcher in the process.
class SystemThemeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDarkTheme READ isDarkTheme NOTIFY darkThemeChanged)

public:
    // The process-wide watcher, made on the first call (without parent) and
    // deleted when the application object goes.
    static SystemThemeWatcher* instance();

    // True when the desktop reports its light/dark setting.
    static bool isSupported();

    // A watcher on the desktop's own setting.
    explicit SystemThemeWatcher(QObject* parent = nullptr);
    // A watcher on the given source (tests); the source reports through
    // emitDarkThemeChanged, which the watcher hands it once it is made.
    SystemThemeWatcher(std::unique_ptr<SystemThemeSource> source, QObject* parent);
    ~SystemThemeWatcher() override;

    bool isDarkTheme() const;
    bool isSourceSupported() const;

signals:
    // Always emitted on the watcher's own thread.
    void darkThemeChanged(bool isDarkTheme);

public slots:
    // Callable from any thread: queues the emission of darkThemeChanged on the
    // watcher's thread and returns at once.
    void emitDarkThemeChanged(bool darkTheme);

private:
    std::unique_ptr<SystemThemeSource> m_impl;
};
