/*
 * Checks the parallel loops: which indices run, on which thread, which failure comes back and how
 * progress is reported. The numbers of steps grow with the machine's threads, so that there is
 * more work than threads. Each step writes only to its own element, which is why the loops need no
 * lock; the results are compared after the loop has returned.
 */
#include "base/Parallel.h"
#include "base/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(Parallel, EachIndexIsDoneOnceAndTheFirstOnTheCallingThread)
{
    // hardware_concurrency() may return 0 when the number is unknown, hence the maximum. With 8
    // threads this gives 35 steps, which 8 cannot share evenly.
    const std::size_t many = 4 * std::max(1U, std::thread::hardware_concurrency()) + 3;
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, many}) {
        std::vector<int> done(count);
        std::vector<std::thread::id> doers(count);
        forEachInParallel(count, [&](std::size_t index) {
            // Counting instead of setting a flag also reveals an index that was done twice.
            ++done[index];
            doers[index] = std::this_thread::get_id();
        });
        EXPECT_EQ(std::vector<int>(count, 1), done) << count;
        if (count > 0) {
            EXPECT_EQ(doers[0], std::this_thread::get_id()) << count;
        }
    }
}

TEST(Parallel, TheFailureOfTheLowestIndexComesBack)
{
    const std::size_t count = 2 * std::max(1U, std::thread::hardware_concurrency()) + 5;
    for (const std::size_t failing : {std::size_t{0}, std::size_t{1}, count - 1}) {
        try {
            forEachInParallel(count, [&](std::size_t index) {
                // The last index fails in each round. For 0 and 1 two failures compete, and the
                // lower index must win whichever thread throws first; in the last round both are
                // the same index.
                if (index == failing || index == count - 1)
                    throw std::runtime_error(std::to_string(index));
            });
            // Reached only when the loop swallowed the failure.
            ADD_FAILURE() << "Nothing was thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::to_string(failing));
        }
    }
}

TEST(Parallel, RunsCoverEachElementOnceInOrder)
{
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, kParallelRun, 3 * kParallelRun + 7}) {
        std::vector<int> done(count);
        // The number of runs is rounded up: 3 * kParallelRun + 7 elements need 4 runs, and none
        // need 0. The fill value is count, which is no valid start, so a run that was left out is
        // noticed below.
        std::vector<std::size_t> firsts((count + kParallelRun - 1) / kParallelRun, count);
        forEachRunInParallel(count, [&](std::size_t run, std::size_t first, std::size_t end) {
            firsts[run] = first;
            for (std::size_t element = first; element < end; ++element)
                ++done[element];
        });
        EXPECT_EQ(std::vector<int>(count, 1), done) << count;
        // Runs start at multiples of the run length, so only the last can be shorter.
        for (std::size_t run = 0; run < firsts.size(); ++run)
            EXPECT_EQ(firsts[run], run * kParallelRun) << count;
    }
}

TEST(Parallel, WhatAllThreadsReportReachesTheListenerOfTheCallingThreadOnIt)
{
    // The lists have no lock, because reports are expected on the calling thread alone; the
    // recorded thread ids check just that.
    struct Heard final : ProgressListener {
        void progressed(std::int64_t done, std::int64_t /*total*/) override
        {
            reports.push_back(done);
            threads.push_back(std::this_thread::get_id());
        }
        std::vector<std::int64_t> reports;
        std::vector<std::thread::id> threads;
    } heard;
    // Declared after the listener, so the registration ends before the listener is destroyed.
    const ListeningToProgress listening(heard);
    const std::size_t count = 4 * std::max(1U, std::thread::hardware_concurrency());
    forEachInParallel(count, [&](std::size_t index) {
        // The other threads take the rest meanwhile.
        if (index == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Index 0 sleeps on the calling thread, so the others report while that thread is busy.
        // Adding 1 turns the index into a number of steps, and the last index reports the total.
        reportProgress(static_cast<std::int64_t>(index) + 1, static_cast<std::int64_t>(count));
    });
    ASSERT_FALSE(heard.reports.empty());
    // The highest report must not be lost and must come last, although index 0 reports its 1 after
    // the sleep. Sorted reports mean that progress does not run backwards.
    EXPECT_EQ(heard.reports.back(), static_cast<std::int64_t>(count));
    EXPECT_TRUE(std::ranges::is_sorted(heard.reports));
    EXPECT_EQ(std::ranges::count(heard.threads, std::this_thread::get_id()),
              std::ssize(heard.threads));
}
