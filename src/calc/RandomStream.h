#pragma once

// Random numbers that come out the same on every run, machine and standard library: the
// generators are written out here instead of taken from <random>, whose distributions differ
// between libraries.
//
// - splitMix64: Steele, Lea and Flood's SplitMix64 (state += 0x9E3779B97F4A7C15, then the
//   output mix); used to turn a seed into the state of the main generator.
// - RandomStream: Blackman and Vigna's xoshiro256** 1.0.
// - normalPair(): Marsaglia's polar method, two independent standard normals from uniforms in
//   the unit disc; it needs only a logarithm and a square root.
//
// A Monte Carlo path numbered `path` under seed `seed` draws from
// RandomStream::forPath(seed, path): its SplitMix64 starts at mix(mix(seed) + path), and the
// next four SplitMix64 outputs are the xoshiro256** state. Every path thus has its own stream,
// whatever thread runs it. Part k of a path starts its SplitMix64 at that value XOR mix(k), so
// part 0 is the path's stream (mix(0) is 0).

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace hw {

// SplitMix64's output function: a bijection that spreads every input bit over the output.
inline uint64_t splitMix64Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Advances a SplitMix64 state and returns its next output.
inline uint64_t splitMix64(uint64_t& state) {
    state += 0x9E3779B97F4A7C15u;
    return splitMix64Mix(state);
}

class RandomStream {
public:
    using State = std::array<uint64_t, 4>;

    // A stream started from a raw xoshiro256** state, which must not be all zero.
    explicit RandomStream(const State& state) : m_s(state) {}

    // The stream of one path under one seed; part 1, 2, ... are further streams of the same path,
    // independent of it and of each other, for draws that only some runs make (part 0 is the
    // path's own stream).
    static RandomStream forPath(uint64_t seed, uint64_t path, uint64_t part = 0) {
        uint64_t sm = splitMix64Mix(splitMix64Mix(seed) + path) ^ splitMix64Mix(part);
        State s;
        for (uint64_t& word : s)
            word = splitMix64(sm);
        return RandomStream(s);
    }

    // The next 64 random bits (xoshiro256**).
    uint64_t next() {
        const uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    // Uniform in [0, 1), a multiple of 2^-53.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Two independent standard normal numbers (Marsaglia's polar method).
    std::pair<double, double> normalPair() {
        for (;;) {
            const double u = 2.0 * uniform() - 1.0;
            const double v = 2.0 * uniform() - 1.0;
            const double s = u * u + v * v;
            if (s > 0.0 && s < 1.0) {
                const double f = std::sqrt(-2.0 * std::log(s) / s);
                return {u * f, v * f};
            }
        }
    }

    const State& state() const { return m_s; }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    State m_s;
};

} // namespace hw
