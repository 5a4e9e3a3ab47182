/*
 * Words the start-up notice for platform names beginning with "wayland", so "wayland-egl" counts
 * too.
 */
#include "main/display_notice.h"

namespace lumika {

std::optional<std::string> DisplayNotice(const std::string& platformName) {
    if (platformName.rfind("wayland", 0) != 0)
        return std::nullopt;
    return "Wayland の画面では、ウィンドウを常に手前に表示することと、"
           "ウィンドウの位置を決めることができません。\n"
           "このまま起動します。";
}

} // namespace lumika
