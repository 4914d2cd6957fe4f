#pragma once

#include <filesystem>

namespace skyrowan {

/// A fresh folder that is removed with all its contents when this object goes, by the process that made it: a copy of
/// the process leaves it to its maker.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// For a process that ends without unwinding what it made: removes every folder that it made and that still
    /// stands, as their objects would have at their end.
    static void removeAllMadeHere();

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
    int _maker;
};

} // namespace skyrowan
