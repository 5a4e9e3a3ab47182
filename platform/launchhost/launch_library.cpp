/*
 * Opens the control library and looks up its four entry points, all or nothing: if one is missing
 * the library is closed again, so callers check isLoaded() before using a pointer.
 */
#include "launch_library.h"

#include <QFile>

#include <dlfcn.h>

namespace lumika::launchhost {
namespace {

template <typename F> bool resolve(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

} // namespace

LaunchLibrary::LaunchLibrary(const QString& path) {
    // RTLD_NOW makes an unresolved symbol fail here, with a message, rather than at a later call.
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    if (!resolve(handle_, "LaunchAttachHost", attachHost) ||
        !resolve(handle_, "VBINITCC", initialise) || !resolve(handle_, "VBTERMCC", terminate) ||
        !resolve(handle_, "VBGETMODELINFO", modelInfo)) {
        error_ = QStringLiteral("%1 lacks an entry of the control interface").arg(path);
        dlclose(handle_);
        handle_ = nullptr;
    }
}

LaunchLibrary::~LaunchLibrary() {
    if (handle_)
        dlclose(handle_);
}

} // namespace lumika::launchhost
