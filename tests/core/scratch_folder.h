// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder under the system's temporary folder for tests that write files, removed with
// everything in it. Names and paths are UTF-8 on every system.

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace miretan::testing_core {

// Going through u8string marks the bytes as UTF-8. A plain std::string would be read in the
// system's narrow encoding, which on Windows need not be UTF-8.
inline std::filesystem::path PathOfUtf8(const std::string& text) {
    return {std::u8string(text.begin(), text.end())};
}

// u8string returns char8_t text, which does not convert to std::string, so the bytes are copied
// one by one.
inline std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("miretan-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The overloads with an error code report failures without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        // A test may have taken away write access to the folder. Removal needs it back, so this
        // comes first.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return Utf8OfPath(path_); }
    std::string operator/(const std::string& name) const { return Path() + "/" + name; }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(Utf8OfPath(entry.path().filename()));
        return names;
    }
    std::string Read(const std::string& name) const {
        // Binary mode keeps line endings as they are, so tests can compare exact bytes.
        std::ifstream file(path_ / PathOfUtf8(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the method returns. Existing content is replaced.
        std::ofstream(path_ / PathOfUtf8(name), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace miretan::testing_core
