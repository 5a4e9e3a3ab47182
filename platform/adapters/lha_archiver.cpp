#include "lha_archiver.h"

#include "core/profile_file.h"
#include "core/text_encoding.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

extern "C" {
#include <lhasa.h>
}

namespace fs = std::filesystem;

namespace lumika {

std::string SafeEntryPath(const std::string& entryPath) {
    std::string p = entryPath;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    if (p.empty() || p.front() == '/' || (p.size() > 1 && p[1] == ':'))
        return {};
    std::string out;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string::npos)
            end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part == "..")
            return {};
        if (!part.empty() && part != ".") {
            if (!out.empty())
                out += '/';
            out += part;
        }
        start = end + 1;
    }
    return out;
}

namespace {

// True when `path`, once resolved, still lies inside `root` (both may not exist yet).
bool inside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(root, ec);
    const fs::path p = fs::weakly_canonical(path, ec);
    auto [rootEnd, _] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    return rootEnd == r.end();
}

struct ReaderDeleter {
    void operator()(LHAReader* r) const { lha_reader_free(r); }
};
struct StreamDeleter {
    void operator()(LHAInputStream* s) const { lha_input_stream_free(s); }
};

} // namespace

Status LhaArchiver::extract(const std::string& archive, const std::string& targetDir) {
    std::unique_ptr<LHAInputStream, StreamDeleter> stream(
        lha_input_stream_from(const_cast<char*>(archive.c_str())));
    if (!stream)
        return Error{FileErrorCode(errno ? errno : ENOENT), archive};
    std::unique_ptr<LHAReader, ReaderDeleter> reader(lha_reader_new(stream.get()));
    if (!reader)
        return Error{FileErrorCode(EINVAL), archive};
    const fs::path root(targetDir);
    std::error_code ec;
    fs::create_directories(root, ec);
    Status result;
    while (LHAFileHeader* h = lha_reader_next_file(reader.get())) {
        if (lha_reader_current_is_fake(reader.get()) || h->symlink_target)
            continue; // links could point anywhere; their later fix-up entries are fakes
        std::string name = h->path ? h->path : "";
        if (h->filename)
            name += h->filename;
        const std::string rel = SafeEntryPath(DecodeFileText(name));
        if (rel.empty())
            continue;
        const fs::path target = root / rel;
        if (!inside(root, target))
            continue; // a folder inside the target that links elsewhere
        if (std::strcmp(h->compress_method, LHA_COMPRESS_TYPE_DIR) == 0) {
            fs::create_directories(target, ec);
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        std::string out = target.string();
        if (!lha_reader_extract(reader.get(), out.data(), nullptr, nullptr) && result)
            result = Error{FileErrorCode(errno ? errno : EIO), out};
    }
    return result;
}

} // namespace lumika
