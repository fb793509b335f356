/*
 * CompressAll starts between one and hardware_concurrency threads, never more than the number of
 * files. Each thread takes the next slot from a shared atomic counter into a largest-first order,
 * compresses that file, and stores the stream at the file's own index. The result order therefore
 * does not depend on scheduling. The calling thread waits on a condition variable with a 200 ms
 * timeout and reports progress from atomic counters. The first failure stops new work and is
 * rethrown after every thread has joined.
 */
#include "tools/zorpack/parallel_compressor.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/lzma_alone_encoder.h"

namespace zorpack {
namespace {

class Job {
public:
    // Largest files first, so that no core is left alone with a big one at the end.
    explicit Job(const std::vector<PackageFile>& files)
        : m_files(files), m_results(files.size()), m_order(files.size()), m_lastDone(files.size()) {
        std::iota(m_order.begin(), m_order.end(), size_t(0));
        // A stable sort keeps files of equal size in their listed order.
        std::stable_sort(m_order.begin(), m_order.end(), [&](size_t a, size_t b) { return files[a].size > files[b].size; });
    }

    void Work() {
        // The atomic post-increment gives each slot to exactly one thread; after a failure, no
        // thread takes a new file.
        for (size_t next = m_next++; next < m_files.size() && !m_failed; next = m_next++) {
            const size_t index = m_order[next];
            const PackageFile& file = m_files[index];
            uint64_t reported = 0;
            try {
                const auto onProgress = [&](uint64_t done) {
                    // The encoder reports cumulative bytes, so only the increase since the last
                    // report is added to the shared total.
                    m_bytesDone += done - reported;
                    reported = done;
                };
                m_results[index] = file.content ? CompressBytes(*file.content, onProgress)
                                                : CompressFile(file.source, file.size, onProgress);
            } catch (const std::exception& error) {
                Fail(FileError(file.source, error.what()));
                return;
            }
            // Tops the total up to the file's full size, so bytesDone reaches the sum of sizes
            // even if the encoder reported less.
            m_bytesDone += file.size - reported;
            m_lastDone = index;
            ++m_filesDone;
            m_wake.notify_all();
        }
    }

    // Wakes now and then so that the caller can redraw its progress line.
    void WaitForWorkers(std::vector<std::thread>& workers, const std::function<void(const CompressProgress&)>& onProgress) {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_filesDone < m_files.size() && !m_failed) {
            // The timeout wakes the caller even when no file has finished, so the progress line is
            // redrawn at least every 200 ms.
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            onProgress({m_filesDone, m_bytesDone, m_lastDone});
        }
        lock.unlock();
        for (std::thread& worker : workers) worker.join();
        // A failure is rethrown only after every worker has joined, so no thread is left running
        // against the Job on the stack.
        if (m_error) std::rethrow_exception(m_error);
        onProgress({m_filesDone, m_bytesDone, m_lastDone});
    }

    std::vector<std::vector<uint8_t>>& Results() { return m_results; }

private:
    void Fail(const FileError& error) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only the first error is kept; later failures still set m_failed.
        if (!m_error) m_error = std::make_exception_ptr(error);
        m_failed = true;
        m_wake.notify_all();
    }

    const std::vector<PackageFile>& m_files;
    std::vector<std::vector<uint8_t>> m_results;
    std::vector<size_t> m_order;
    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_filesDone{0};
    // Starts equal to the file count, which means no file has finished yet.
    std::atomic<size_t> m_lastDone;
    std::atomic<uint64_t> m_bytesDone{0};
    std::atomic<bool> m_failed{false};
    std::exception_ptr m_error;
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

}  // namespace

std::vector<std::vector<uint8_t>> CompressAll(const std::vector<PackageFile>& files,
                                              const std::function<void(const CompressProgress&)>& onProgress) {
    Job job(files);
    // hardware_concurrency may return 0, so at least one thread is started; with no files that
    // thread finds no work.
    const size_t threads = std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), files.size()));
    std::vector<std::thread> workers;
    for (size_t i = 0; i < threads; ++i) workers.emplace_back([&job] { job.Work(); });
    job.WaitForWorkers(workers, onProgress);
    return std::move(job.Results());
}

}  // namespace zorpack
