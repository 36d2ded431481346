// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that does not keep what it was given, for the tests of the atomic writer
// (atomic_file.h): while a ReadBackFault lives, every write on its thread reads back the bytes
// `alter` makes of what the disk holds, as though the disk held those. The program makes none.

#include <functional>
#include <string>

namespace miretan::platform {

class ReadBackFault {
public:
    using Alteration = std::function<void(std::string& readBack)>;

    explicit ReadBackFault(Alteration alter);
    ~ReadBackFault();
    ReadBackFault(const ReadBackFault&) = delete;
    ReadBackFault& operator=(const ReadBackFault&) = delete;

    // What the writer calls on the bytes it read back; does nothing without a fault.
    static void Apply(std::string& readBack);

private:
    Alteration alter_;
    ReadBackFault* outer_;  // the fault this one hides, back in force when it ends
};

}  // namespace miretan::platform
