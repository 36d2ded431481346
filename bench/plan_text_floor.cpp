// SPDX-License-Identifier: GPL-3.0-or-later
// The least program that prints the plan command's text: it copies a file holding that text to
// the standard output through the same C++ stream library the command uses.
//   plan_text_floor FILE

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ios::sync_with_stdio(false);
    std::ifstream in(argv[1], std::ios::binary);
    std::cout << in.rdbuf();
    std::cout.flush();
    return in && std::cout ? 0 : 1;
}
