// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random_name.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace miretan::platform {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// 36 to the power of the part's length: every part is one number below it, written in base 36.
constexpr std::uint64_t PartCount() {
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < kRandomPartLength; ++i) count *= kAlphabet.size();
    return count;
}

}  // namespace

std::string RandomNamePart() {
    // Opening the device costs more than writing a small file, so each thread opens it once;
    // one number then gives the whole part, where a draw for each character took ten.
    thread_local std::random_device device;
    std::uniform_int_distribution<std::uint64_t> pick(0, PartCount() - 1);
    std::uint64_t number = pick(device);
    std::string part(kRandomPartLength, ' ');
    for (char& c : part) {
        c = kAlphabet[number % kAlphabet.size()];
        number /= kAlphabet.size();
    }
    return part;
}

bool IsRandomNamePart(std::string_view text) {
    return text.size() == kRandomPartLength && std::all_of(text.begin(), text.end(), [](char c) {
               return kAlphabet.find(c) != std::string_view::npos;
           });
}

}  // namespace miretan::platform
