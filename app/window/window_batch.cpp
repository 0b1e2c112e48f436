/*
 * Drives a batch run of puzzle generation from the window. start installs stop-signal handling and
 * requests the first puzzle. Each generator finish calls on_finished, which completes the batch
 * step with the result and starts the next one. When options_.batch_count falls below 1, the run
 * ends, the book is written and the window is asked to close. stop and interrupt end the run
 * early. batch_count is the counter shared with the options, and it is set to zero on every way
 * out.
 */
#include "app/window/window_batch.h"

#include <utility>

namespace app::window {

std::string remaining_count_text(std::int32_t remaining) {
    // Zero or a negative count gives empty text, which clears the time display.
    return remaining > 0 ? std::to_string(remaining) : std::string{};
}

WindowBatch::WindowBatch(StartOptions& options, BatchBlocks blocks, GenerationWorker& worker,
                         WindowBatchHooks hooks, WindowBatchWriting writing, std::uint32_t seed)
    : options_(options),
      blocks_(blocks),
      worker_(worker),
      hooks_(std::move(hooks)),
      random_(seed),
      services_{nullptr,
                std::move(writing.render),
                std::move(writing.show),
                hooks_.show_information,
                [this](std::int32_t low, std::int32_t high) { return random_.next_in(low, high); },
                std::move(writing.level_texts),
                nullptr},
      write_book_(std::move(writing.write_book)) {
    // Puzzles are collected for the book only when a writer was given and the output names a book.
    if (write_book_ && is_book_output({options_.output_file, options_.template_name}))
        services_.add_to_book = [this](const board::VAL& val, const board::PUZZLE& puzzle,
                                       int level) {
            book_.push_back({val, puzzle.ORG, level, puzzle_title(val)});
        };
}

bool WindowBatch::start() {
    // A count below 1 starts nothing.
    if (options_.batch_count < 1) return false;
    running_ = true;
    stop_signals_ =
        std::make_unique<runtime::StopSignals>([this](int signal) { interrupt(signal); });
    next_puzzle();
    return true;
}

WindowBatch::Progress WindowBatch::on_finished() {
    if (!running_) return Progress::Ended;
    // A stop that came before this finish wins: nothing more is written.
    if (stop_signals_) stop_signals_->poll();
    // A late finish of an earlier job while this puzzle's job still runs.
    if (worker_.active()) return Progress::NextPuzzle;
    std::optional<GeneratedPuzzle> generated;
    if (std::optional<engine::GenerationResult> result = worker_.take_result())
        generated = GeneratedPuzzle{result->puzzle, result->solution};
    // After an interrupt, no more steps are finished or written.
    if (summary_.interrupted_by == 0)
        finish_batch_step(options_, blocks_, services_, step_, generated, summary_);
    next_puzzle();
    // running_ is false when next_puzzle ran out of puzzles.
    return running_ ? Progress::NextPuzzle : Progress::Ended;
}

void WindowBatch::stop() {
    if (!running_) return;
    running_ = false;
    stop_signals_.reset();
    options_.batch_count = 0;
    write_book();
    hooks_.restore_elapsed_time();
    hooks_.hide_information();
}

void WindowBatch::interrupt(int signal) {
    // Only the first signal of a run is taken.
    if (!running_ || summary_.interrupted_by != 0) return;
    summary_.interrupted_by = signal;
    options_.batch_count = 0;
    worker_.request_stop();
    services_.inform("Interrupted after " + std::to_string(summary_.written) + " puzzles");
}

void WindowBatch::next_puzzle() {
    // The loop continues when the worker fails to start, so each failed start uses up one puzzle.
    while (options_.batch_count >= 1) {
        show_remaining();
        step_ = begin_batch_step(options_, services_);
        if (hooks_.start_generation(step_.choice.level, step_.choice.symmetric)) return;
        // The worker could not start: counted as a puzzle not generated.
        finish_batch_step(options_, blocks_, services_, step_, std::nullopt, summary_);
    }
    // This point is reached once the count is below 1.
    running_ = false;
    stop_signals_.reset();
    options_.batch_count = 0;
    write_book();
    show_remaining();
    hooks_.hide_information();
    hooks_.request_close();
}

void WindowBatch::write_book() {
    // Whatever was generated when the run ends, by its last puzzle, Cancel
    // or a stop signal, goes into the book.
    if (book_.empty()) return;
    write_book_(book_);
    book_.clear();
}

void WindowBatch::show_remaining() {
    hooks_.show_time_text(remaining_count_text(options_.batch_count));
}

}  // namespace app::window
