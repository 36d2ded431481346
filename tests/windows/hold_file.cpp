// SPDX-License-Identifier: GPL-3.0-or-later
// hold_file PATH: opens PATH as a spreadsheet holds a workbook (others may read it, nobody may
// write, rename or delete it), says "held" and keeps it until its input ends.

#include <windows.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/wide_text.h"

int main(int argc, char** argv) {
    miretan::platform::UseBinaryStandardStreams();
    const auto arguments = miretan::platform::Utf8Arguments(argc, argv);
    if (arguments.size() != 1) return 2;
    HANDLE file =
        CreateFileW(miretan::platform::WideFromUtf8(arguments[0]).c_str(), GENERIC_READ,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("cannot open: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}
