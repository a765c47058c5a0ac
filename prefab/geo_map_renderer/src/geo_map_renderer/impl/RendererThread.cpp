/*
 * Polls a task queue on its own thread and hands finished images back through a second queue.
 */
#include "geo_map_renderer/impl/RendererThread.h"

namespace geo_map_renderer_impl {

namespace renderer_thread_cpp {

    constexpr unsigned long renderPauseMicroseconds = 100000;

} // namespace renderer_thread_cpp

RendererThread::RendererThread(QObject* parent)
    : QThread(parent)
{
}

RendererThread::~RendererThread()
{
    // Set before wait(), or run() would never leave its loop.
    m_stopRequested = true;
    wait();
}

void RendererThread::addTask(const RenderingTask& task)
{
    m_tasks.push(task);
}

void RendererThread::run()
{
    using namespace renderer_thread_cpp;
    while (!m_stopRequested) {
        usleep(renderPauseMicroseconds);
        if (m_tasks.isEmpty())
            continue;
        const RenderingTask task = m_tasks.takeAll().constLast();
        const QImage image = m_layers.render(task);
        if (image.isNull())
            continue;
        // Queued before the signal, so that the receiver finds the image.
        m_images.push(image);
        emit renderingDone();
    }
}

} // namespace geo_map_renderer_impl
