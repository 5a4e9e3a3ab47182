#include "main/accessories.h"

namespace lumika {

std::string LauncherCaption(const std::string& path, const std::string& name) {
    if (path.empty())
        return "未登録";
    // Case matters: notepad.exe stays whole. A bare "EXE" has no dot to lose and stays too.
    if (name.size() >= 4 && name.ends_with("EXE"))
        return name.substr(0, name.size() - 4);
    return name;
}

} // namespace lumika
