/*
 * Runs a batch one puzzle at a time. begin_batch_step picks and announces a puzzle, and the
 * caller's generator makes it. finish_batch_step then loads the puzzle into the shared blocks and
 * hands it either to the book or to the file writer. options.batch_count is the countdown: every
 * finished step lowers it, and run_batch loops on it. The BatchSummary gathers the outcome of each
 * step.
 */
#include "app/batch_run.h"

#include <string>

#include "app/settings_keys.h"

namespace app {

namespace {

constexpr std::string_view kNotGenerated = "No puzzle could be generated for: ";

}  // namespace

std::chrono::seconds batch_time_limit(const StartOptions& options,
                                      const utility::Profile& settings) {
    // A command-line limit of 0 or below falls back to the setting.
    return std::chrono::seconds(options.time_limit > 0 ? options.time_limit
                                                       : read_generate_time_limit(settings));
}

std::string book_paper(const StartOptions& options, const utility::Profile& settings) {
    return options.paper.empty() ? read_book_paper(settings) : options.paper;
}

std::string batch_progress_text(std::int32_t remaining, std::string_view level_name) {
    std::string text = "(";
    text += std::to_string(remaining);
    text += ")  ";
    text += level_name;
    return text;
}

BatchStep begin_batch_step(const StartOptions& options, const BatchServices& services) {
    BatchStep step;
    step.choice = choose_batch_puzzle(options.level, options.symmetry, services.random);
    step.level_name = batch_level_name(step.choice.level, services.level_texts);
    // The count shown is taken before this step's decrement, so the first of five puzzles shows
    // "(5)".
    services.inform(batch_progress_text(options.batch_count, step.level_name));
    return step;
}

void finish_batch_step(StartOptions& options, BatchBlocks blocks, const BatchServices& services,
                       const BatchStep& step, const std::optional<GeneratedPuzzle>& generated,
                       BatchSummary& summary) {
    if (!generated) {
        services.inform(std::string(kNotGenerated) + step.level_name);
        ++summary.not_generated;
    } else {
        load_batch_puzzle(blocks.val, blocks.puzzle, blocks.strikeouts, generated->puzzle,
                          generated->solution, step.choice.level, step.level_name);
        if (services.add_to_book) {
            services.add_to_book(blocks.val, blocks.puzzle, step.choice.level);
            ++summary.written;
        } else {
            const BatchWriteResult result = write_batch_puzzle(
                {options.output_file, options.template_name}, blocks.val, blocks.puzzle,
                blocks.strikeouts, services.render, services.show);
            // Increments whichever of the two counters the result picks.
            ++(result.written ? summary.written : summary.not_written);
            // Setting the count to 1 here lets the decrement below bring it to 0, so run_batch
            // stops after a single-puzzle output even when five puzzles were asked for.
            if (result.last_puzzle) options.batch_count = 1;
        }
    }
    // A failed generation counts down too, so every step uses up one puzzle of the batch.
    --options.batch_count;
}

void run_batch_step(StartOptions& options, BatchBlocks blocks, const BatchServices& services,
                    BatchSummary& summary) {
    const BatchStep step = begin_batch_step(options, services);
    finish_batch_step(options, blocks, services, step,
                      services.generate(step.choice.level, step.choice.symmetric), summary);
}

BatchSummary run_batch(StartOptions& options, BatchBlocks blocks, const BatchServices& services) {
    // A count of 0 or below runs no step and returns an all-zero summary.
    BatchSummary summary;
    while (options.batch_count >= 1) run_batch_step(options, blocks, services, summary);
    return summary;
}

}  // namespace app
