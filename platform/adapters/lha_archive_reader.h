#pragma once
// An LZH archive read through liblhasa: the library walks the headers, and each entry's packed
// bytes go to the library's decoder for its method. Both read through one 64 KiB buffer in
// front of the file, so that the decoders' many small requests cost no system call each.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lhasa.h>
}

namespace lumika {

// The archive file behind one buffer, read at any offset.
class BufferedFile {
public:
    static constexpr std::size_t BufferBytes = 64 * 1024;

    // error() tells why it could not be opened: errno, EISDIR for a folder, EINVAL for what
    // is not a regular file (a pipe is not waited on).
    explicit BufferedFile(const std::string& path);
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;
    ~BufferedFile();

    int error() const { return error_; }
    std::uint64_t size() const { return size_; }
    // Up to `n` bytes from `offset`; fewer only where the file ends or cannot be read.
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t n);

private:
    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t bufferStart_ = 0; // the file offset of buffer_[0]
    std::size_t bufferLength_ = 0;
};

// One entry's data as its method's decoder gives it back, read from the bytes after its header.
class EntryData {
public:
    // Empty (ok() false) when the library has no decoder for the entry's method.
    EntryData(BufferedFile& file, std::uint64_t dataOffset, LHAFileHeader& header,
              std::uint64_t length);
    EntryData(const EntryData&) = delete;
    EntryData& operator=(const EntryData&) = delete;
    ~EntryData();

    bool ok() const { return decoder_ != nullptr; }
    // Up to `n` bytes; 0 at the end of the data (or where it breaks off).
    std::size_t read(std::uint8_t* out, std::size_t n);
    // Of everything read so far: how many bytes and their CRC-16.
    std::uint64_t length() const;
    std::uint16_t crc() const;
    // The archive ended before the entry's packed bytes did.
    bool cutShort() const { return cutShort_; }

private:
    static std::size_t packed(void* out, std::size_t n, void* self);

    BufferedFile& file_;
    std::uint64_t next_, end_; // the packed bytes still to read: [next_, end_)
    bool cutShort_ = false;
    LHADecoder* decoder_ = nullptr;
};

class ArchiveReader {
public:
    explicit ArchiveReader(const std::string& path);
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;
    ~ArchiveReader();

    int error() const { return error_; }

    // The next entry's header; nullptr at the end or where no header can be read.
    LHAFileHeader* next();
    // The current entry's data (`length`: its size, from the 64-bit size header if any).
    std::unique_ptr<EntryData> data(std::uint64_t length);
    // After next() gave nothing: true when the archive simply ended (its last byte, its end
    // mark, or the 0x1A padding of old transfers after it), false when a header that follows
    // could not be read or the last entry's data was cut off.
    bool endedCleanly();

private:
    static int readFn(void* self, void* buf, std::size_t n);
    static int skipFn(void* self, std::size_t n);
    static void closeFn(void*) {}
    static constexpr LHAInputStreamType Type{readFn, skipFn, closeFn};

    BufferedFile file_;
    std::uint64_t pos_ = 0;           // where the library reads next
    std::uint64_t lastReadStart_ = 0; // where the library's latest read began
    bool skippedPastEnd_ = false;     // an entry's data was cut off
    LHAFileHeader* current_ = nullptr;
    LHAInputStream* stream_ = nullptr;
    LHAReader* reader_ = nullptr;
    int error_ = 0;
};

} // namespace lumika
