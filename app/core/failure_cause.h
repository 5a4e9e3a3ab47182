#pragma once
// The cause of a failed file operation in the words a message shows it with: in brackets after
// what failed, "燃やせませんでした。（使用中です）". Never a bare number.

#include "core/result.h"

#include <string>

namespace lumika {

// The program's own code for a file that changed (another program still writing it) while it
// was being copied: the copy is not used and the file is left where it was.
inline constexpr int ChangedWhileCopied = 900;

// The words for a file-error code (FileErrorCode in core/profile_file.h): "見つかりません",
// "許可されていません", "使用中です", …; "思いがけない理由です" for a code without words.
std::string FailureCause(int code);

// `failed` with the cause of `e` in brackets: "保存できませんでした。（許可されていません）".
std::string WithCause(const std::string& failed, const Error& e);

} // namespace lumika
