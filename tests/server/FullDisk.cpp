/*
 * Puts a layer between SQLite and its default VFS that can refuse writes as a full disk would. The
 * constructor registers a copy of that VFS as the new default, with its own Open; each file opened
 * through it gets a method table whose entries forward to the usual file stored behind the
 * wrapper. Only Write looks at the flag that Fill and Empty switch. The state is global to the
 * process, so one FullDisk at a time may live.
 */
#include "server/FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>

namespace {

// Atomic because a test may flip it while another thread is writing through SQLite.
std::atomic<bool> isFull = false;
sqlite3_vfs* usual = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;

/// Our part of an open file; SQLite's usual file follows it.
struct Wrapped {
    sqlite3_file base;
};
// Rounds the wrapper's size up to the strictest alignment, so that the usual file behind it is
// aligned for whatever it holds. With an 8-byte wrapper and an alignment of 16, (8 + 15) & ~15
// gives 16.
constexpr std::size_t kInnerOffset =
    (sizeof(Wrapped) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kInnerOffset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* inner = Inner(file);
    sqlite3_int64 size = 0;
    // The size is asked anew at each write. In a full 4096-byte file, 4096 bytes at offset 0 pass,
    // but at offset 4096 they would end at 8192 and are refused whole. A size that can't be read
    // counts as full.
    if (isFull && (inner->pMethods->xFileSize(inner, &size) != SQLITE_OK || offset + amount > size))
        return SQLITE_FULL;
    return inner->pMethods->xWrite(inner, data, amount, offset);
}

int Close(sqlite3_file* file) {
    return Inner(file)->pMethods->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Inner(file)->pMethods->xRead(Inner(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, pointer);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, pointer);
}

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* inner = Inner(file);
    const int result = usual->xOpen(usual, name, inner, flags, outFlags);
    // SQLite calls a file's methods, xClose included, only if this pointer is set, so it must be
    // null when there is no open inner file to forward to.
    file->pMethods = result == SQLITE_OK && inner->pMethods ? &methods : nullptr;
    return result;
}

} // namespace

FullDisk::FullDisk() {
    usual = sqlite3_vfs_find(nullptr);
    shim = *usual;
    shim.zName = "full-disk";
    // SQLite allocates this many bytes for each file, so it must cover both the wrapper and the
    // usual file.
    shim.szOsFile = static_cast<int>(kInnerOffset) + usual->szOsFile;
    shim.xOpen = Open;
    // Version 3 tells SQLite that the table reaches as far as the shared-memory and Fetch entries.
    methods = {.iVersion = 3,
               .xClose = Close,
               .xRead = Read,
               .xWrite = Write,
               .xTruncate = Truncate,
               .xSync = Sync,
               .xFileSize = FileSize,
               .xLock = Lock,
               .xUnlock = Unlock,
               .xCheckReservedLock = CheckReservedLock,
               .xFileControl = FileControl,
               .xSectorSize = SectorSize,
               .xDeviceCharacteristics = DeviceCharacteristics,
               .xShmMap = ShmMap,
               .xShmLock = ShmLock,
               .xShmBarrier = ShmBarrier,
               .xShmUnmap = ShmUnmap,
               .xFetch = Fetch,
               .xUnfetch = Unfetch};
    // The 1 makes it the default, which databases opened without naming a VFS get; those already
    // open keep theirs.
    sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk() {
    isFull = false;
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(usual, 1);
}

void FullDisk::Fill() {
    isFull = true;
}

void FullDisk::Empty() {
    isFull = false;
}
