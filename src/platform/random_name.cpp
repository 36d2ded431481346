// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random_name.h"

#include <algorithm>
#include <random>

namespace miretan::platform {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string RandomNamePart() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string part(kRandomPartLength, ' ');
    for (char& c : part) c = kAlphabet[pick(device)];
    return part;
}

bool IsRandomNamePart(std::string_view text) {
    return text.size() == kRandomPartLength && std::all_of(text.begin(), text.end(), [](char c) {
               return kAlphabet.find(c) != std::string_view::npos;
           });
}

}  // namespace miretan::platform
