#include "PlainDecimal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The shortest digits come from Raffaello Giulietti's Schubfach method ("The Schubfach way to
// render doubles"): scale the double's rounding interval by a power of ten chosen so that the
// interval holds at most one decimal of one digit fewer than the double's precision, and decide
// with three 128-bit products which of the nearby decimals lie inside it. It gives the same
// digits as std::to_chars (the tests hold it to them), in about a third of the time, and --batch
// writes some thirty numbers a row.

namespace hw {

namespace {

// significand x 10^exponent, the significand without trailing zeros.
struct Decimal {
    uint64_t significand = 0;
    int32_t exponent = 0;
};

using u128 = unsigned __int128;

// floor(q log10 2), floor(q log10 2 + log10 3/4) and floor(k log2 10), exact for every exponent
// of a double and well beyond.
constexpr int floorLog10Pow2(int q) {
    return (q * 315653) >> 20;
}
constexpr int floorLog10ThreeQuartersPow2(int q) {
    return (q * 315653 - 131237) >> 20;
}
constexpr int floorLog2Pow10(int k) {
    return (k * 1741647) >> 19;
}

// The powers 10^k that scale a double's interval, k from MinPower to MaxPower.
constexpr int MinPower = -292;
constexpr int MaxPower = 324;

struct Power {
    uint64_t high;
    uint64_t low;
};

// An unsigned integer of 1216 bits, least significant word first: room for 10^324 and for
// 2^1215 / 10^m with 128 significant bits left at m = 292.
struct Wide {
    static constexpr int Words = 19;
    std::array<uint64_t, Words> word{};

    constexpr void multiplyBy10() {
        u128 carry = 0;
        for (uint64_t& w : word) {
            const u128 p = static_cast<u128>(w) * 10 + carry;
            w = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
    }
    constexpr void divideBy10() {
        u128 remainder = 0;
        for (int i = Words - 1; i >= 0; --i) {
            const u128 n = (remainder << 64) | word[i];
            word[i] = static_cast<uint64_t>(n / 10);
            remainder = n % 10;
        }
    }
    constexpr int bitLength() const {
        for (int i = Words - 1; i >= 0; --i)
            if (word[i] != 0)
                return i * 64 + 64 - std::countl_zero(word[i]);
        return 0;
    }
    constexpr bool anyBitBelow(int shift) const {
        for (int at = 0; at < shift; ++at)
            if (((word[at / 64] >> (at % 64)) & 1) != 0)
                return true;
        return false;
    }
    // floor(this / 2^shift), of which only 128 bits are asked for.
    constexpr u128 bitsFrom(int shift) const {
        u128 r = 0;
        for (int bit = 127; bit >= 0; --bit) {
            const int at = shift + bit;
            r <<= 1;
            if (at < Words * 64 && ((word[at / 64] >> (at % 64)) & 1) != 0)
                r |= 1;
        }
        return r;
    }
};

// g(k) = ceil(10^k 2^(127 - floorLog2Pow10(k))): 10^k to 128 significant bits, rounded up, so
// that 2^127 <= g(k) < 2^128. The powers that fit are exact, and so are the products with them:
// a value halfway between two decimals is then seen to be exactly halfway.
constexpr std::array<Power, MaxPower - MinPower + 1> makePowers() {
    std::array<Power, MaxPower - MinPower + 1> powers{};
    auto store = [&](int k, u128 g) {
        if ((g >> 127) != 1)
            throw "a power of ten outside its 128 bits";
        powers[k - MinPower] = {static_cast<uint64_t>(g >> 64), static_cast<uint64_t>(g)};
    };

    Wide power; // 10^k, exactly
    power.word[0] = 1;
    for (int k = 0; k <= MaxPower; ++k) {
        const int f = floorLog2Pow10(k);
        if (power.bitLength() != f + 1)
            throw "floorLog2Pow10 is wrong";
        if (f <= 127)
            store(k, power.bitsFrom(0) << (127 - f));
        else
            store(k, power.bitsFrom(f - 127) + power.anyBitBelow(f - 127));
        power.multiplyBy10();
    }

    constexpr int N = Wide::Words * 64 - 1;
    Wide
        reciprocal; // floor(2^N / 10^m); floor(floor(a / b) / c) == floor(a / (b c)) keeps it exact
    reciprocal.word[Wide::Words - 1] = uint64_t(1) << 63;
    Wide divisor; // 10^m
    divisor.word[0] = 1;
    for (int m = 1; m <= -MinPower; ++m) {
        reciprocal.divideBy10();
        divisor.multiplyBy10();
        const int f = floorLog2Pow10(-m);
        if (divisor.bitLength() != -f)
            throw "floorLog2Pow10 is wrong";
        // floor(2^(127 - f) / 10^m) == floor(reciprocal / 2^(N - 127 + f)), and 10^m never
        // divides a power of two, so the ceiling is one more.
        store(-m, reciprocal.bitsFrom(N - 127 + f) + 1);
    }
    return powers;
}

constexpr auto powers = makePowers();

// Round to odd of g c / 2^128: the integer part, with its lowest bit set when a fraction was cut.
// A fraction below 2^-63 is the error of g, not of the value: the scaled values of doubles are
// whole or at least that far from whole, which is what makes 128 bits of g enough.
uint64_t roundToOdd(const Power& g, uint64_t c) {
    const u128 low = static_cast<u128>(g.low) * c;
    const u128 high = static_cast<u128>(g.high) * c;
    const u128 middle = static_cast<u128>(static_cast<uint64_t>(high)) + (low >> 64);
    const uint64_t integer =
        static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(middle >> 64);
    const uint64_t fraction = static_cast<uint64_t>(middle); // in units of 2^-64
    return integer | static_cast<uint64_t>(fraction > 1);
}

Decimal withoutTrailingZeros(uint64_t significand, int32_t exponent) {
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {significand, exponent};
}

constexpr char digitPairs[] = "00010203040506070809"
                              "10111213141516171819"
                              "20212223242526272829"
                              "30313233343536373839"
                              "40414243444546474849"
                              "50515253545556575859"
                              "60616263646566676869"
                              "70717273747576777879"
                              "80818283848586878889"
                              "90919293949596979899";

constexpr std::array<uint64_t, 20> powersOf10 = [] {
    std::array<uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

int digitCount(uint64_t n) {
    // log10(2) is about 1233 / 4096: a first guess from the bit length, then one comparison.
    const int guess = (std::bit_width(n) * 1233) >> 12;
    return guess + (n >= powersOf10[static_cast<std::size_t>(guess)]);
}

// Writes the eight digits of n < 10^8, leading zeros included. n / 10^6 in 32.32 fixed point,
// rounded up, gives two digits at a time as the fraction is multiplied by 100; tried for every n.
inline void writeEight(char* at, uint32_t n) {
    uint64_t y = ((uint64_t(n) * 281474977) >> 16) + 1;
    std::memcpy(at, digitPairs + 2 * (y >> 32), 2);
    y = (y & 0xffffffff) * 100;
    std::memcpy(at + 2, digitPairs + 2 * (y >> 32), 2);
    y = (y & 0xffffffff) * 100;
    std::memcpy(at + 4, digitPairs + 2 * (y >> 32), 2);
    y = (y & 0xffffffff) * 100;
    std::memcpy(at + 6, digitPairs + 2 * (y >> 32), 2);
}

// The digits of n < 10^17 end at `end`; up to 24 characters before it are overwritten.
void writeDigits(char* end, uint64_t n) {
    writeEight(end - 8, static_cast<uint32_t>(n % 100000000));
    if (n >= 100000000) {
        const uint64_t high = n / 100000000;
        writeEight(end - 16, static_cast<uint32_t>(high % 100000000));
        end[-17] = static_cast<char>('0' + high / 100000000);
    }
}

// The work of shortestDecimal() on the bits of a positive, finite, nonzero double.
inline Decimal shortest(uint64_t bits) {
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    const int biasedExponent = static_cast<int>(bits >> 52) & 0x7ff;

    // value = c 2^q
    const uint64_t c = biasedExponent != 0 ? fraction | (uint64_t(1) << 52) : fraction;
    const int q = biasedExponent != 0 ? biasedExponent - 1075 : -1074;

    // A whole number below 2^53 is its own shortest decimal: the doubles around it lie at most 1
    // apart, so no decimal with fewer digits rounds to it.
    if (q <= 0 && q >= -52 && (c & ((uint64_t(1) << -q) - 1)) == 0)
        return withoutTrailingZeros(c >> -q, 0);

    // The interval of the reals that round to the value, times 4 / 2^q. Its lower half is half as
    // wide at a power of two, except at the smallest normal exponent.
    const bool even = (c & 1) == 0;
    const bool narrowBelow = fraction == 0 && biasedExponent > 1;
    const uint64_t cb = c << 2;
    const uint64_t cbl = cb - 2 + narrowBelow;
    const uint64_t cbr = cb + 2;

    // 10^k is at most the interval's width, so it holds at least one multiple of 10^k, and at most
    // one of 10^(k+1).
    const int k = narrowBelow ? floorLog10ThreeQuartersPow2(q) : floorLog10Pow2(q);
    const int h = q + floorLog2Pow10(-k) + 1; // 1 to 4
    const Power& g = powers[-k - MinPower];

    // The interval and the value times 4 / 10^k, rounded to odd: exact enough to compare with
    // multiples of 4 without error.
    const uint64_t vbl = roundToOdd(g, cbl << h);
    const uint64_t vb = roundToOdd(g, cb << h);
    const uint64_t vbr = roundToOdd(g, cbr << h);
    const uint64_t lower = vbl + !even; // an odd c's interval leaves out its ends
    const uint64_t upper = vbr - !even;

    const uint64_t s = vb >> 2;
    if (s >= 10) {
        // One digit fewer: of the two multiples of 10^(k+1) around the value, at most one fits.
        const uint64_t sp = s / 10;
        const bool belowInside = lower <= 40 * sp;
        const bool aboveInside = 40 * sp + 40 <= upper;
        if (belowInside != aboveInside)
            return withoutTrailingZeros(sp + aboveInside, k + 1);
    }
    const bool belowInside = lower <= 4 * s;
    const bool aboveInside = 4 * s + 4 <= upper;
    if (belowInside != aboveInside)
        return withoutTrailingZeros(s + aboveInside, k);
    // Both fit: the nearer, a tie to the even one.
    const uint64_t middle = 4 * s + 2;
    const bool up = vb > middle || (vb == middle && (s & 1) != 0);
    return withoutTrailingZeros(s + up, k);
}

} // namespace

char* writePlainDecimal(char* out, double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    constexpr uint64_t sign = uint64_t(1) << 63;
    constexpr uint64_t exponentBits = uint64_t(0x7ff) << 52;
    if ((bits & exponentBits) == exponentBits) {
        const bool nan = (bits & ~(sign | exponentBits)) != 0;
        const char* text = nan ? "nan" : (bits & sign) != 0 ? "-inf" : "inf";
        const std::size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return out + length;
    }
    if ((bits & sign) != 0) {
        *out++ = '-';
        bits &= ~sign;
    }
    if (bits == 0) {
        *out++ = '0';
        return out;
    }

    const Decimal d = shortest(bits);
    const int count = digitCount(d.significand);
    const int point = count + d.exponent; // digits before the decimal point
    // The digits go to a scratch buffer first, with slack behind them, so that copying them out
    // takes copies of a fixed length, which need no call.
    char scratch[48];
    writeDigits(scratch + 24, d.significand);
    const char* digits = scratch + 24 - count;
    if (d.exponent >= 0) {
        std::memcpy(out, digits, 24);
        std::memset(out + count, '0', static_cast<std::size_t>(d.exponent));
        return out + point;
    }
    if (point > 0) {
        std::memcpy(out, digits, 24);
        out[point] = '.';
        std::memcpy(out + point + 1, digits + point, 24);
        return out + count + 1;
    }
    out[0] = '0';
    out[1] = '.';
    std::memset(out + 2, '0', static_cast<std::size_t>(-point));
    std::memcpy(out + 2 - point, digits, static_cast<std::size_t>(count));
    return out + 2 - point + count;
}

void appendNumber(std::string& out, double value) {
    char buffer[MaxPlainDecimalLength];
    out.append(buffer, writePlainDecimal(buffer, value));
}

} // namespace hw
