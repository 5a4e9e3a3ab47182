#include "library_search.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <dlfcn.h>
#include <vector>

namespace lumika::launchhost {

// The loader's own list for the program, asked of the loader: a bare name given to dlopen is
// looked up along the RUNPATH of the object that calls dlopen, and that is not the program when
// a sanitizer's runtime library stands in for dlopen.
QStringList programLibraryFolders() {
    QStringList folders;
    void* program = dlopen(nullptr, RTLD_LAZY);
    if (!program)
        return folders;
    Dl_serinfo size{};
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        info->dls_size = size.dls_size;
        info->dls_cnt = size.dls_cnt;
        if (dlinfo(program, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders << QFile::decodeName(info->dls_serpath[i].dls_name);
    }
    dlclose(program);
    return folders;
}

QString findProgramLibrary(const QString& name) {
    for (const QString& folder : programLibraryFolders()) {
        const QString path = QDir(folder).filePath(name);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

} // namespace lumika::launchhost
