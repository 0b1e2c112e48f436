// The engine's generator as the batch run calls it: one generation job per
// puzzle, and the same random source for the batch's own choices.
#pragma once

#include <cstdint>
#include <optional>

#include "app/batch_run.h"
#include "engine/random_source.h"

namespace app {

class EngineGeneration {
  public:
    explicit EngineGeneration(std::uint32_t seed) : random_(seed) {}

    // A puzzle with its solution, or nullopt when every attempt failed.
    std::optional<GeneratedPuzzle> generate(int level, bool symmetric);
    std::int32_t random_in(std::int32_t low, std::int32_t high) {
        return random_.next_in(low, high);
    }

  private:
    engine::RandomSource random_;
};

// A seed from the clock and the process, so that runs differ.
std::uint32_t clock_seed();

}  // namespace app
