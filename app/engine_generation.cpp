/*
 * Wraps the engine's generation job and seeds one random source, which both the generator and the
 * batch's own draws use.
 */
#include "app/engine_generation.h"

#include <unistd.h>

#include <chrono>

#include "engine/generator.h"
#include "engine/job_context.h"

namespace app {

std::optional<GeneratedPuzzle> EngineGeneration::generate(int level, bool symmetric) {
    engine::JobContext job;
    const engine::GenerationResult result =
        engine::run_generation_job(level, symmetric, job, random_);
    if (!result.success) return std::nullopt;
    return GeneratedPuzzle{result.puzzle, result.solution};
}

std::uint32_t clock_seed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    // The upper 32 bits of the microsecond count are folded into the lower bits, and the process
    // id is mixed in. Two runs started in the same microsecond therefore still get different
    // seeds.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^
           static_cast<std::uint32_t>(::getpid()) * 2654435761u;
}

}  // namespace app
