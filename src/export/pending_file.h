// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written beside its target under a unique name and renamed over the target only when
// complete. Until Commit() the destructor removes it, so a failure leaves no stray file.

#include <optional>
#include <string>
#include <vector>

namespace miretan::exporting {

class PendingFile {
public:
    // Creates the empty temporary file in `folder`, with the permission bits of an existing
    // target, or those the umask gives a new file. Throws EExportCause.
    PendingFile(const std::string& folder, const std::string& target,
                std::optional<unsigned> keepPermissions);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& Path() const { return path_; }

    // Flushes the file to the disk and returns what the disk holds. Throws EExportCause.
    std::vector<unsigned char> SyncAndRead() const;

    // Renames the file over the target (atomic within one folder). Throws EExportCause.
    void Commit();

private:
    std::string folder_;
    std::string target_;
    std::string path_;
    bool committed_ = false;
};

}  // namespace miretan::exporting
