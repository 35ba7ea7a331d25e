#pragma once

/// Stands in for a disk that fills up, for the databases that SQLite opens while it lives. While it is full, a write
/// that would make a file longer fails as on a full disk, with SQLITE_FULL, and a write over what a file already holds
/// goes through, as it would there too.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();
    void Empty();
};
