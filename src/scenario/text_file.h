#pragma once
// Small text files read whole and written atomically: the platform's file calls live behind
// these two functions (text_file_posix.cpp), so another system swaps one file.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace miretan::files {

// Why a file could not be read or written, as a Russian clause ("папка не существует").
class FileCause : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file larger than the limit, found before it is read whole.
class FileTooLarge : public FileCause {
public:
    using FileCause::FileCause;
};

// The whole file; FileTooLarge when it holds more than `limit` bytes, FileCause otherwise.
std::string ReadSmallFile(const std::string& path, std::size_t limit);

// Writes `bytes` to a temporary file in the target's folder, flushes it to the disk, reads it
// back, checks that the disk holds exactly those bytes and that `check` accepts them (it throws
// to refuse), then renames it over the target; a symbolic link is followed, so the file it
// points to is replaced, and an existing target keeps its permission bits. Any failure removes
// the temporary file, leaves the old target as it was and throws FileCause (or what `check`
// threw).
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void(std::string_view readBack)>& check);

}  // namespace miretan::files
