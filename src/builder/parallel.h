#pragma once
// The builder's one use of threads: independent work on parts of a range.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace quorle::builder {

// Calls work(begin, end) on about equal parts of [0, count), one thread each,
// and passes on the first exception a part threw.
template <class Work>
void inParallel(std::size_t count, const Work& work)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::exception_ptr> failures(threads);
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                try {
                    work(count * t / threads, count * (t + 1) / threads);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
    } // the workers join here
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace quorle::builder
