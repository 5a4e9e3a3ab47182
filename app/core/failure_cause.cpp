#include "core/failure_cause.h"

#include <cerrno>

namespace lumika {

std::string FailureCause(int code) {
    switch (code) {
    case 53: // the file is missing
        return "見つかりません";
    case 76: // a folder on the way is missing
        return "フォルダーが見つかりません";
    case 70: // permission denied
        return "許可されていません";
    case 75: // a read-only file system
        return "書き込めないディスクです";
    case 52:
    case 64:
        return "ファイル名が無効です";
    case 68:
        return "ディバイスの準備が出来ていません";
    case 71:
        return "ドライブの準備が出来ていません";
    case EISDIR:
        return "フォルダーです";
    case ENXIO:
        return "普通のファイルではありません";
    case ENOTEMPTY:
        return "同じ名前のフォルダーがあります";
    case 58: // the file exists
        return "同じ名前のファイルがあります";
    case 61: // the disk is full
        return "ディスクがいっぱいです";
    case EFBIG:
        return "ファイルが大きすぎます";
    case EBUSY:
    case ETXTBSY:
        return "使用中です";
    case EIO:
        return "ディスクの読み書きに失敗しました";
    case ELOOP:
        return "リンクをたどれません";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case ChangedWhileCopied:
        return "コピーしている間に書き換えられました";
    default:
        return "思いがけない理由です";
    }
}

std::string WithCause(const std::string& failed, const Error& e) {
    return failed + "（" + FailureCause(e.code) + "）";
}

} // namespace lumika
