// A folder whose writability a test can take away and give back while the
// program runs. As root, permissions do not stop writes, so the folder is a
// small filesystem of its own that is remounted read-only, or filled up.
#pragma once

#include <string>

class FolderFault {
public:
    // Makes `path` (an empty folder) the place of the fault.
    explicit FolderFault(const std::string &path);
    ~FolderFault();
    FolderFault(const FolderFault &) = delete;
    FolderFault &operator=(const FolderFault &) = delete;

    bool usable() const { return usable_; }
    void makeReadOnly();
    void makeWritable();
    // Fills the folder's filesystem so that the next writes fail with "No
    // space left on device"; undone by makeWritable. Needs root.
    void fill();
    bool canFill() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
    bool usable_ = false;
};
