#pragma once

#include "geo_map_renderer/impl/RenderingTask.h"
#include "geo_map_renderer/impl/SvgLayerStack.h"
#include "geo_map_renderer/impl/ThreadSafeQueue.h"

#include <QImage>
#include <QThread>

#include <atomic>

namespace geo_map_renderer_impl {

// The thread that renders the map: every 100 ms it takes the newest waiting
// task (dropping older ones), renders it and queues the image. Destroying it
// waits for a render in progress to end.
class RendererThread : public QThread
{
    Q_OBJECT

public:
    explicit RendererThread(QObject* parent);
    ~RendererThread() override;

    void addTask(const RenderingTask& task);
    // Tasks not taken yet: empty once the thread has begun the newest one.
    const ThreadSafeQueue<RenderingTask>& tasks() const { return m_tasks; }
    ThreadSafeQueue<QImage>& images() { return m_images; }

signals:
    // Emitted on the render thread after each image it queued.
    void renderingDone();

protected:
    void run() override;

private:
    ThreadSafeQueue<RenderingTask> m_tasks;
    ThreadSafeQueue<QImage> m_images;
    SvgLayerStack m_layers;
    std::atomic<bool> m_stopRequested = false;
};

} // namespace geo_map_renderer_impl
