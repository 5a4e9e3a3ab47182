/*
 * Walks the entries of an LHA archive with the Lhasa library and unpacks them through positions of
 * their own. The library reads headers through readFn and skipFn, which move the reader's pos_,
 * while an EntryData starts at that offset and feeds its decoder through packed. Both go through
 * one BufferedFile addressed by absolute offset, so unpacking does not move the header walk.
 * data() needs a preceding next() that returned an entry, and endedCleanly() is meant for after
 * next() has returned null.
 */
#include "lha_archive_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumika {

BufferedFile::BufferedFile(const std::string& path) {
    // Non-blocking first: a pipe named like an archive must not hang the open.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        // The fallback keeps error_ from being 0 after a failure, since 0 means the file is
        // usable.
        error_ = errno ? errno : ENOENT;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    size_ = static_cast<std::uint64_t>(st.st_size);
    buffer_.resize(BufferBytes);
}

BufferedFile::~BufferedFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Returns fewer than `n` bytes only when the file ends or cannot be read further. A request larger
// than the buffer is served over several refills.
std::size_t BufferedFile::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const std::uint64_t at = offset + got;
        if (at < bufferStart_ || at >= bufferStart_ + bufferLength_) {
            if (at >= size_ || error_)
                break;
            // Refill from `at`, aligned down so that reads going on from here stay inside.
            bufferStart_ = at - at % 4096;
            // Emptied before reading, so that a failed read cannot leave old bytes standing under
            // the new start. For `at` 10000 the window starts at 8192 and the wanted byte lies at
            // index 1808; the buffer must therefore hold at least 4096 bytes.
            bufferLength_ = 0;
            while (bufferLength_ < buffer_.size()) {
                const ssize_t r =
                    ::pread(fd_, buffer_.data() + bufferLength_, buffer_.size() - bufferLength_,
                            static_cast<off_t>(bufferStart_ + bufferLength_));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                bufferLength_ += static_cast<std::size_t>(r);
            }
            if (at >= bufferStart_ + bufferLength_)
                break; // the file is shorter than it was, or the disk fails
        }
        const std::size_t from = static_cast<std::size_t>(at - bufferStart_);
        const std::size_t take = std::min(n - got, bufferLength_ - from);
        std::memcpy(out + got, buffer_.data() + from, take);
        got += take;
    }
    return got;
}

// `length` is the unpacked size, at which the decoder stops. The decoder keeps `this` for its
// callback, so the object must not move. A method the library does not know gets no decoder, and
// read, length and crc then give 0.
EntryData::EntryData(BufferedFile& file, std::uint64_t dataOffset, LHAFileHeader& header,
                     std::uint64_t length)
    : file_(file), next_(dataOffset), end_(dataOffset + header.compressed_length) {
    if (LHADecoderType* type = lha_decoder_for_name(header.compress_method))
        decoder_ =
            lha_decoder_new(type, &EntryData::packed, this, static_cast<std::size_t>(length));
}

EntryData::~EntryData() {
    if (decoder_)
        lha_decoder_free(decoder_);
}

std::size_t EntryData::packed(void* out, std::size_t n, void* self) {
    EntryData& d = *static_cast<EntryData*>(self);
    // Stops at the entry's own end: with 10 packed bytes left, a request for 64 gets 10 and the
    // next one 0, not bytes of the following header.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(n, d.end_ - d.next_));
    const std::size_t got = d.file_.readAt(d.next_, static_cast<std::uint8_t*>(out), want);
    d.next_ += got;
    // Set only when the file gives less than the entry still owes; reaching end_ makes `want` 0
    // and does not count.
    if (got < want)
        d.cutShort_ = true;
    return got;
}

std::size_t EntryData::read(std::uint8_t* out, std::size_t n) {
    return decoder_ ? lha_decoder_read(decoder_, out, n) : 0;
}

std::uint64_t EntryData::length() const {
    return decoder_ ? lha_decoder_get_length(decoder_) : 0;
}

// Covers the bytes unpacked so far, so it can be compared with the header's value only once the
// whole entry has been read.
std::uint16_t EntryData::crc() const {
    return decoder_ ? lha_decoder_get_crc(decoder_) : 0;
}

ArchiveReader::ArchiveReader(const std::string& path) : file_(path) {
    if ((error_ = file_.error()) != 0)
        return;
    stream_ = lha_input_stream_new(&Type, this);
    reader_ = stream_ ? lha_reader_new(stream_) : nullptr;
    // Covers a failed stream too, as reader_ is then null. A stream without a reader is freed by
    // the destructor.
    if (!reader_) {
        error_ = ENOMEM;
        return;
    }
    lha_reader_set_dir_policy(reader_, LHA_READER_DIR_PLAIN); // folder dates are ours
}

ArchiveReader::~ArchiveReader() {
    // The reader goes first because it still refers to the stream.
    if (reader_)
        lha_reader_free(reader_);
    if (stream_)
        lha_input_stream_free(stream_);
}

LHAFileHeader* ArchiveReader::next() {
    while ((current_ = lha_reader_next_file(reader_)) != nullptr)
        if (!lha_reader_current_is_fake(reader_))
            return current_;
    return nullptr;
}

// The library never reads an entry's packed bytes itself (they are read through EntryData at
// their own offset): once its header has been read, the library stands where they begin, and
// skips them all on its way to the next header.
std::unique_ptr<EntryData> ArchiveReader::data(std::uint64_t length) {
    return std::make_unique<EntryData>(file_, pos_, *current_, length);
}

bool ArchiveReader::endedCleanly() {
    // Where the library last began to read, which after the walk is where it found no further
    // header.
    const std::uint64_t from = lastReadStart_;
    if (skippedPastEnd_)
        return false;
    if (from >= file_.size())
        return true;
    // So long a remainder is not taken for padding, and the limit bounds the allocation below.
    if (file_.size() - from > BufferedFile::BufferBytes)
        return false;
    std::vector<std::uint8_t> rest(static_cast<std::size_t>(file_.size() - from));
    if (file_.readAt(from, rest.data(), rest.size()) != rest.size())
        return false;
    // Padding of 0 and 0x1A bytes passes, and so does anything after a leading 0, the archive's
    // end mark: 00 41 is clean, 1A 41 is not. `rest` cannot be empty here, since `from` lies below
    // the size.
    return std::all_of(rest.begin(), rest.end(),
                       [](std::uint8_t b) { return b == 0 || b == 0x1A; }) ||
           rest.front() == 0;
}

int ArchiveReader::readFn(void* self, void* buf, std::size_t n) {
    ArchiveReader& r = *static_cast<ArchiveReader*>(self);
    r.lastReadStart_ = r.pos_;
    const std::size_t got = r.file_.readAt(r.pos_, static_cast<std::uint8_t*>(buf), n);
    r.pos_ += got;
    return static_cast<int>(got);
}

int ArchiveReader::skipFn(void* self, std::size_t n) {
    ArchiveReader& r = *static_cast<ArchiveReader*>(self);
    // With a size of 100 and pos_ at 90, skipping 10 succeeds and skipping 20 fails, leaving pos_
    // alone. The flag tells endedCleanly that the last entry's data is incomplete.
    if (r.pos_ + n > r.file_.size()) {
        r.skippedPastEnd_ = true;
        return 0;
    }
    r.pos_ += n;
    return 1;
}

} // namespace lumika
