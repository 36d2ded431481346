// SPDX-License-Identifier: GPL-3.0-or-later
// A one-off check, not run by ctest: FormatDecimal (integers only) against the formatter it
// replaced (snprintf "%.17Le", kept below word for word), and the value a run keeps beside a
// written text against reading that text back.
//
//   format_decimal_compare random COUNT THREADS   COUNT values from a fixed pseudo-random
//       sequence: ties at the 18th digit and at the hundredths, decimals of cents, the fixed
//       form's range bit by bit, and every finite bit pattern now and then
//   format_decimal_compare cents COUNT THREADS    every hundredths count below COUNT, both signs
//   format_decimal_compare integers THREADS       every 32-bit integer through its text
//
// Prints the number of values checked and of differences (with the first few); exit 1 on any.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/decimal_format.h"
#include "model/numeric_text.h"

using namespace miretan;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string PreviousFormatDecimal(Extended value) {
    const bool negative = std::signbit(value);
    const Extended magnitude = std::fabs(value);
    if (magnitude == 0) return "0,00";

    // Step 1: 18 significant digits, correctly rounded.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    char sig[18] = {};  // "%.17Le" gives all 18 digits of a finite value
    int count = 0;
    const char* p = buffer;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (IsDigit(*p) && count < 18) sig[count++] = *p;
    int e = std::atoi(p + 1);  // power of ten of sig[0]

    // Step 2: keep the digits down to the second decimal, at most 15 of them; the first dropped
    // digit decides, 5 or more rounds away from zero.
    int keep = e + 3;
    if (keep > 15) keep = 15;
    if (keep < 0 || (keep == 0 && sig[0] < '5')) return "0,00";
    char kept[20];
    if (keep == 0) {  // rounds up to one hundredth
        kept[0] = '1';
        keep = 1;
        e = -2;
    } else {
        for (int k = 0; k < keep; ++k) kept[k] = sig[k];
        if (sig[keep] >= '5') {
            int k = keep - 1;
            while (k >= 0 && kept[k] == '9') kept[k--] = '0';
            if (k >= 0) {
                ++kept[k];
            } else {  // carried past the first digit: one more digit in front
                for (int j = keep; j > 0; --j) kept[j] = kept[j - 1];
                kept[0] = '1';
                ++keep;
                ++e;
            }
        }
    }
    const int last = e - keep + 1;  // power of ten of the last kept digit

    std::string out;
    if (negative) out += '-';
    if (e >= 15) {
        int significant = keep;
        while (significant > 1 && kept[significant - 1] == '0') --significant;
        out += kept[0];
        if (significant > 1) {
            out += ',';
            out.append(kept + 1, kept + significant);
        }
        out += 'E';
        out += std::to_string(e);  // at least 15 here, so always two digits or more
        return out;
    }
    auto digitAt = [&](int power) -> char {
        if (power > e || power < last) return '0';
        return kept[e - power];
    };
    for (int power = std::max(e, 0); power >= 0; --power) out += digitAt(power);
    out += ',';
    out += digitAt(-1);
    out += digitAt(-2);
    return out;
}

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

uint64_t Mix(uint64_t x) {  // splitmix64
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

Extended FromBits(uint64_t significand, unsigned signAndExponent) {
    Extended value = 0;
    std::memcpy(&value, &significand, 8);
    const uint16_t high = static_cast<uint16_t>(signAndExponent);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &high, 2);
    return value;
}

Extended Nudged(Extended value, uint64_t r) {  // up to three steps of one ulp either way
    const int steps = static_cast<int>(r % 7) - 3;
    for (int k = 0; k < steps; ++k) value = std::nextafter(value, HUGE_VALL);
    for (int k = 0; k > steps; --k) value = std::nextafter(value, -HUGE_VALL);
    return value;
}

const Extended kTens[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                          1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                          1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The i-th value of the sequence; the same for any number of threads.
Extended Sample(uint64_t i) {
    const uint64_t r1 = Mix(i * 4 + 0);
    const uint64_t r2 = Mix(i * 4 + 1);
    const uint64_t r3 = Mix(i * 4 + 2);
    const unsigned kind = static_cast<unsigned>(r3 % 1000);
    const unsigned sign = (r3 >> 20) & 1 ? 0x8000u : 0;
    Extended value;
    if (kind < 300) {  // any bit pattern of the fixed form's range and just above it
        const unsigned exponent = 16383 - 16 + static_cast<unsigned>((r2 >> 8) % 76);
        value = FromBits(r1 | (uint64_t{1} << 63), exponent | sign);
    } else if (kind < 550) {  // near a tie at the 18th digit: 18 digits and a 5 (or 17 and a 5)
        const bool nineteen = (r2 >> 40) & 1;
        const uint64_t lowest = nineteen ? 1000000000000000000ull : 100000000000000000ull;
        const uint64_t digits = (r1 % (9 * lowest) + lowest) / 10 * 10 + 5;  // below 2^64
        const int power = static_cast<int>(r2 % 38) - 23;  // first digit from 10^-5 to 10^32
        const Extended d = static_cast<Extended>(digits);  // exact: below 2^64
        value = power < 0 ? d / kTens[-power] : d * kTens[power];
        value = Nudged(value, r2 >> 16);
    } else if (kind < 800) {
        // A tie at the hundredths or at the 15th digit: thousandths ending in 5.
        const int digitCount = 1 + static_cast<int>(r2 % 18);
        const uint64_t digits = r1 % static_cast<uint64_t>(kTens[digitCount]) / 10 * 10 + 5;
        const int power = static_cast<int>((r2 >> 8) % 5) - 3;
        const Extended d = static_cast<Extended>(digits);
        value = power < 0 ? d / kTens[-power] : d * kTens[power];
        value = Nudged(value, r2 >> 16);
    } else if (kind < 995) {  // hundredths, as a run writes them back
        const uint64_t cents = r1 % 100000000000000000ull >> (r2 % 50);
        value = Nudged(static_cast<Extended>(cents) / 100.0L, r2 >> 16);
    } else {  // any finite pattern with the encodings arithmetic produces
        const unsigned exponent = static_cast<unsigned>(r2 % 0x7fff);
        const uint64_t significand = exponent == 0 ? r1 >> 1 : r1 | (uint64_t{1} << 63);
        value = FromBits(significand, exponent);
    }
    return sign ? -std::fabs(value) : std::fabs(value);
}

struct Tally {
    std::atomic<uint64_t> checked{0};
    std::atomic<uint64_t> differences{0};
    std::mutex lock;
    int shown = 0;
    void Report(const std::string& what) {
        differences.fetch_add(1);
        std::lock_guard<std::mutex> guard(lock);
        if (shown++ < 20) std::printf("DIFFERENCE %s\n", what.c_str());
    }
};

std::string Hex(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// The new text equals the old one; a fixed-form text reads back as the value kept beside it.
void CheckValue(Extended value, Tally& tally) {
    const FormattedDecimal parts = FormatDecimalParts(value);
    const std::string previous = PreviousFormatDecimal(value);
    if (parts.text != previous)
        tally.Report(Hex(value) + ": " + parts.text + " != previous " + previous);
    if (parts.fixed && !SameBits(ParseDecimal(parts.text), ValueOfCents(parts.cents)))
        tally.Report(Hex(value) + ": " + parts.text + " reads back differently from its cents");
}

template <typename Body>
void InThreads(uint64_t count, int threads, Body body) {
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([=] {
            for (uint64_t i = static_cast<uint64_t>(t); i < count;
                 i += static_cast<uint64_t>(threads))
                body(i);
        });
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    Tally tally;
    if (mode == "random" && argc == 4) {
        const uint64_t count = std::strtoull(argv[2], nullptr, 10);
        InThreads(count, std::atoi(argv[3]), [&](uint64_t i) {
            CheckValue(Sample(i), tally);
            tally.checked.fetch_add(1, std::memory_order_relaxed);
        });
    } else if (mode == "cents" && argc == 4) {
        const uint64_t count = std::strtoull(argv[2], nullptr, 10);
        InThreads(count, std::atoi(argv[3]), [&](uint64_t i) {
            for (const int64_t cents : {static_cast<int64_t>(i), -static_cast<int64_t>(i)}) {
                const FormattedDecimal parts = FormatDecimalParts(ValueOfCents(cents));
                if (!parts.fixed || parts.cents != cents ||
                    !SameBits(ParseDecimal(parts.text), ValueOfCents(cents)))
                    tally.Report(std::to_string(cents) + " hundredths: " + parts.text);
            }
            tally.checked.fetch_add(2, std::memory_order_relaxed);
        });
    } else if (mode == "integers" && argc == 3) {
        InThreads(uint64_t{1} << 32, std::atoi(argv[2]), [&](uint64_t i) {
            const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(i));
            if (ParseInteger(FormatInteger(value)) != value) tally.Report(std::to_string(value));
            tally.checked.fetch_add(1, std::memory_order_relaxed);
        });
    } else {
        std::fprintf(stderr,
                     "usage: format_decimal_compare random COUNT THREADS | cents COUNT THREADS | "
                     "integers THREADS\n");
        return 2;
    }
    std::printf("%s: %llu checked, %llu differences\n", mode.c_str(),
                static_cast<unsigned long long>(tally.checked.load()),
                static_cast<unsigned long long>(tally.differences.load()));
    return tally.differences.load() == 0 ? 0 : 1;
}
