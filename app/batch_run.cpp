#include "app/batch_run.h"

#include <string>

namespace app {

namespace {

constexpr std::string_view kNotGenerated = "No puzzle could be generated for: ";

}  // namespace

std::string batch_progress_text(std::int32_t remaining, std::string_view level_name) {
    std::string text = "(";
    text += std::to_string(remaining);
    text += ")  ";
    text += level_name;
    return text;
}

void run_batch_step(StartOptions& options, BatchBlocks blocks, const BatchServices& services,
                    BatchSummary& summary) {
    const BatchChoice choice =
        choose_batch_puzzle(options.level, options.symmetry, services.random);
    const std::string name = batch_level_name(choice.level, services.level_texts);
    services.inform(batch_progress_text(options.batch_count, name));

    const std::optional<GeneratedPuzzle> generated =
        services.generate(choice.level, choice.symmetric);
    if (!generated) {
        services.inform(std::string(kNotGenerated) + name);
        ++summary.not_generated;
    } else {
        load_batch_puzzle(blocks.val, blocks.puzzle, blocks.strikeouts, generated->puzzle,
                          generated->solution, choice.level, name);
        const BatchWriteResult result =
            write_batch_puzzle({options.output_file, options.template_name}, blocks.val,
                               blocks.puzzle, blocks.strikeouts, services.render, services.show);
        ++(result.written ? summary.written : summary.not_written);
        if (result.last_puzzle) options.batch_count = 1;
    }
    --options.batch_count;
}

BatchSummary run_batch(StartOptions& options, BatchBlocks blocks, const BatchServices& services) {
    BatchSummary summary;
    while (options.batch_count >= 1) run_batch_step(options, blocks, services, summary);
    return summary;
}

}  // namespace app
