// The state of one engine job (a solve or a generation), owned by the entry
// that starts the job and passed down to the searches.
#pragma once

#include <atomic>
#include <chrono>

#include "engine/progress.h"

namespace engine {

struct JobContext {
    // 1-9 gates the ladder of search_unique and picks the verdict of
    // level_verdict; the generator may store a removal target above 9.
    int technique_level = 0;
    // search_unique tries only the two singles before guessing.
    bool singles_then_guess = false;
    // search_unique gives up (as not unique) once level_verdict finds the
    // solve too hard for the technique level. Without guessing the counters
    // only grow, so that verdict is final.
    bool stop_when_too_hard = false;
    // The job's own flag, set by whoever may stop it (another thread); null
    // when the job cannot be stopped.
    const std::atomic<bool>* cancel = nullptr;
    ProgressReceiver* progress = nullptr;
    int tag = 0;
    // Used by the generator.
    int progress_counter = 0;
    // When the generator gives up its search; a given-count request then
    // returns the deepest puzzle found.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
    bool has_deadline() const { return deadline != std::chrono::steady_clock::time_point::max(); }
    bool out_of_time() const {
        return has_deadline() && std::chrono::steady_clock::now() >= deadline;
    }
    void post_progress(int value) const {
        if (progress != nullptr) progress->post(tag, value);
    }
    void drop_pending_progress() const {
        if (progress != nullptr) progress->drop_pending(tag);
    }
};

}  // namespace engine
