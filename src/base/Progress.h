#pragma once

#include <cstdint>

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

/// While it lives, the reports go to the listener.
class ListeningToProgress {
public:
    explicit ListeningToProgress(ProgressListener& listener);
    ~ListeningToProgress();
    ListeningToProgress(const ListeningToProgress&) = delete;
    ListeningToProgress& operator=(const ListeningToProgress&) = delete;

private:
    ProgressListener* m_earlier;
};
