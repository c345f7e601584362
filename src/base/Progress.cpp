/*
 * Keeps one listener per thread and relays reports from other threads to the listener of the
 * thread that made the relay. Scopes that swap the listener must end in reverse order.
 */
#include "base/Progress.h"

namespace {

thread_local ProgressListener* t_listener = nullptr;

} // namespace

void reportProgress(std::int64_t done, std::int64_t total)
{
    if (t_listener)
        t_listener->progressed(done, total);
}

ListeningToProgress::ListeningToProgress(ProgressListener& listener) : m_earlier(t_listener)
{
    t_listener = &listener;
}

ListeningToProgress::~ListeningToProgress()
{
    t_listener = m_earlier;
}

UnheardProgress::UnheardProgress() : m_earlier(std::exchange(t_listener, nullptr)) {}

UnheardProgress::~UnheardProgress()
{
    t_listener = m_earlier;
}

ProgressRelay::ProgressRelay() : m_target(t_listener), m_owner(std::this_thread::get_id()) {}

void ProgressRelay::progressed(std::int64_t done, std::int64_t total)
{
    {
        const std::scoped_lock lock(m_lock);
        // Threads report out of order; dropping what is not further keeps progress from running
        // backwards.
        if (m_furthest && done <= m_furthest->first)
            return;
        m_furthest = {done, total};
        m_passed = false;
    }
    // Other threads only store their report; the owner delivers it.
    if (std::this_thread::get_id() == m_owner)
        passOn();
}

void ProgressRelay::passOn()
{
    std::pair<std::int64_t, std::int64_t> furthest;
    {
        const std::scoped_lock lock(m_lock);
        if (m_passed || !m_furthest)
            return;
        furthest = *m_furthest;
        m_passed = true;
    }
    // Called after the lock is released, so a slow listener does not block reporting threads.
    if (m_target)
        m_target->progressed(furthest.first, furthest.second);
}
