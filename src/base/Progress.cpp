#include "base/Progress.h"

namespace {

// Long work runs on the thread of the window; work on other threads is not shown.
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
