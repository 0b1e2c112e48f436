// The generator's pseudo-random source: 15-bit values from a linear
// congruential generator, owned by the job so that a seed repeats a run.
#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
public:
    static constexpr int kMax = 32767;

    explicit constexpr RandomSource(std::uint32_t seed) : state_(seed) {}

    // 0 to 32767.
    constexpr int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

    // Uniform in [low, high] from two draws (30 bits); high - low < 2^30.
    constexpr std::int32_t next_in(std::int32_t low, std::int32_t high) {
        const auto span = static_cast<std::uint32_t>(high - low) + 1u;
        const std::uint32_t accepted = (1u << 30) / span * span;  // no modulo bias
        for (;;) {
            const std::uint32_t wide = (static_cast<std::uint32_t>(next()) << 15) |
                                       static_cast<std::uint32_t>(next());
            if (wide < accepted) return low + static_cast<std::int32_t>(wide % span);
        }
    }

private:
    std::uint32_t state_;
};

}  // namespace engine
