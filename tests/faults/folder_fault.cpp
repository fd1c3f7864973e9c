/*
 * Takes a test folder's writability away and gives it back. As root, it mounts a small tmpfs over
 * the folder and remounts it read-only or fills it; otherwise it changes the folder's mode bits.
 */
#include "folder_fault.h"

#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kFiller[] = ".filler";
}

FolderFault::FolderFault(const std::string &path) : path_(path) {
    if (geteuid() == 0)
        mounted_ = mount("kesto-fault", path_.c_str(), "tmpfs", 0, "size=8m") == 0;
    // Without root, mode bits are enough; as root, the faults work only if the mount succeeded.
    usable_ = mounted_ || geteuid() != 0;
}

FolderFault::~FolderFault() {
    makeWritable();
    if (mounted_)
        umount2(path_.c_str(), MNT_DETACH);
}

void FolderFault::makeReadOnly() {
    if (mounted_)
        mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=8m");
    else
        chmod(path_.c_str(), 0555);
}

void FolderFault::makeWritable() {
    if (mounted_) {
        mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT, "size=8m");
        unlink((path_ + "/" + kFiller).c_str());
    } else {
        chmod(path_.c_str(), 0755);
    }
}

void FolderFault::fill() {
    if (!mounted_)
        return;
    std::ofstream filler(path_ + "/" + kFiller, std::ios::binary);
    const std::string block(4096, 'x');
    // Writes 4 KiB blocks until the stream fails, which on the 8 MB tmpfs means it is full.
    while (filler.write(block.data(), block.size()))
        ;
}
