#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

/// Shows how far long work has come.
class ProgressListener {
public:
    /// `done` of `total`, in the work's own units: bytes, cells, pages. A total of 0 is not known.
    virtual void progressed(std::int64_t done, std::int64_t total) = 0;

protected:
    ~ProgressListener() = default;
};

/// Long work calls this as it goes. Without a listener it costs a test; with one, a look at the
/// clock. So it may come with every buffer or every few thousand cells, but not with every line.
void reportProgress(std::int64_t done, std::int64_t total);

/// While it lives, the reports of this thread go to the listener.
class ListeningToProgress {
public:
    explicit ListeningToProgress(ProgressListener& listener);
    ~ListeningToProgress();
    ListeningToProgress(const ListeningToProgress&) = delete;
    ListeningToProgress& operator=(const ListeningToProgress&) = delete;

private:
    ProgressListener* m_earlier;
};

/// While it lives, the reports of this thread go nowhere: for work that would show another count
/// than the one the bar shows, or that is not worth a bar.
class UnheardProgress {
public:
    UnheardProgress();
    ~UnheardProgress();
    UnheardProgress(const UnheardProgress&) = delete;
    UnheardProgress& operator=(const UnheardProgress&) = delete;

private:
    ProgressListener* m_earlier;
};

/// Takes the reports of work on many threads for the listener of the thread that made it, which
/// may show them on that thread alone: that thread passes them on as it reports itself, and while
/// it waits for the others. The threads report in any order, so the furthest report is shown.
class ProgressRelay final : public ProgressListener {
public:
    ProgressRelay();

    /// On any thread.
    void progressed(std::int64_t done, std::int64_t total) override;
    /// On the thread that made the relay.
    void passOn();
    /// Without a listener on the thread that made it, there is nothing to pass on.
    bool isHeard() const { return m_target != nullptr; }

private:
    ProgressListener* m_target;
    std::thread::id m_owner;
    std::mutex m_lock;
    std::optional<std::pair<std::int64_t, std::int64_t>> m_furthest;
    bool m_passed = true; ///< Whether the listener has the furthest report.
};

/// Work that threads share counts its steps here, so that what is reported only grows.
class SharedProgress {
public:
    explicit SharedProgress(std::int64_t total) : m_total(total) {}

    void step() { reportProgress(++m_done, m_total); }

private:
    std::atomic<std::int64_t> m_done = 0;
    std::int64_t m_total;
};
