#pragma once
// The project archive: one LHA file holding the plain files of a folder. Written by our own
// -lh5- encoder with level-2 headers, read through liblhasa. Every routine returns 0 on
// success or one of the archiver codes below, whose texts UnlhaErrorText gives; none throws.

#include <filesystem>
#include <string>
#include <vector>

namespace tesk {

inline constexpr int kLhaOk = 0;
inline constexpr int kLhaErrorDiskSpace = 0x8005;
inline constexpr int kLhaErrorMethod = 0x8009;
inline constexpr int kLhaErrorFileCrc = 0x800C;
inline constexpr int kLhaErrorFileOpen = 0x800D;
inline constexpr int kLhaErrorMakeDirectory = 0x8012;
inline constexpr int kLhaErrorCannotWrite = 0x8013;
inline constexpr int kLhaErrorHeaderBroken = 0x8017;
inline constexpr int kLhaErrorArcFileOpen = 0x8018;
inline constexpr int kLhaErrorCannotRead = 0x801A;
inline constexpr int kLhaErrorFileStyle = 0x801B;
inline constexpr int kLhaErrorMoreHeapMemory = 0x801D;
inline constexpr int kLhaErrorTmpOpen = 0x8025;
inline constexpr int kLhaErrorTmpCopy = 0x802C;
inline constexpr int kLhaErrorEof = 0x802D;
inline constexpr int kLhaErrorNotFindFile = 0x8031;

// The message of an archiver code (lines broken by CR alone); empty for codes outside the
// table, 0 included.
std::string UnlhaErrorText(int code);

// Stores every regular file directly inside `folder` (not its subfolders, and not the archive
// itself when it lies there) into a new archive. The archive is written under a temporary
// name beside it and renamed into place only when complete, so a failure leaves any earlier
// archive untouched. Files that do not shrink are stored uncompressed.
// Codes: 0x8031 folder missing, 0x800D a file cannot be opened or its name cannot be stored,
// 0x801A read error, 0x8025 temporary file cannot be made, 0x8005 disk full, 0x8013 write
// error, 0x802C the finished archive cannot be renamed into place.
int LhaStoreFolder(const std::filesystem::path& archive, const std::filesystem::path& folder);

// Extracts every entry into `target` (made when missing), overwriting files of the same name,
// with the stored modification times. The entries are checked before anything is written: an
// entry that is a folder or link, or whose name holds a folder part, "." or "..", a NUL byte
// or more than 255 bytes once in UTF-8, refuses the whole archive with 0x801B, as does
// a file that is no archive. Each file is written under a temporary name and renamed once
// its data passed the CRC check.
// Codes: 0x8018 archive cannot be opened, 0x801B not a valid archive or a refused entry,
// 0x802D archive cut short, 0x8017 damaged header, 0x8009 unknown method, 0x800C data does
// not match its CRC, 0x8012 target cannot be made, 0x800D/0x8013/0x8005 writing failed.
int LhaExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& target);
// As LhaExtractArchive (every entry checked first), writing only the entries whose names match
// one of the patterns (FileNameMatches: wildcards, letters without regard to case).
int LhaExtractMatching(const std::filesystem::path& archive, const std::filesystem::path& target,
                       const std::vector<std::string>& patterns);

// Reads the whole archive back as an extract would, with the same checks of every entry,
// decoding every entry and checking its CRC, without writing anything; `names` gets the
// entry names (UTF-8) in archive order. A zero result means that LhaExtractArchive would
// succeed on a writable target.
int LhaListArchive(const std::filesystem::path& archive, std::vector<std::string>& names);

}  // namespace tesk
