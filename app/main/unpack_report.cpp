/*
 * Turns an unpack report into the message for the user and into a plain answer whether the unpack
 * failed. The message opens with the outcome, followed by a section for entries that could not be
 * unpacked and one for entries stored under another name; a part with nothing to tell is left out.
 * The two results are judged separately: a report whose only notes are renamed entries has a
 * message and yet is no failure.
 */
#include "main/unpack_report.h"

#include "core/text_encoding.h"
#include "main/dropped_files.h"

#include <algorithm>

namespace lumika {
namespace {

constexpr std::size_t MaxListed = 12; // a longer list is cut, its remainder counted

// A name as text: file-system names that are not UTF-8 are shown as CP932.
std::string shown(const std::string& name) {
    return IsValidUtf8(name) ? name : Cp932ToUtf8(name);
}

std::string reason(const EntryNote& n) {
    switch (n.trouble) {
    case EntryTrouble::UnsafeName:
        return "解凍先の外を指す名前です";
    case EntryTrouble::Link:
        return "リンクは解凍しません";
    case EntryTrouble::TooLarge:
        return "大きすぎます";
    case EntryTrouble::Unsupported:
        return "対応していない圧縮方式です";
    case EntryTrouble::Damaged:
        return "CRC エラー（壊れています）";
    case EntryTrouble::Truncated:
        return "圧縮ﾌｧｲﾙが途中で切れています";
    case EntryTrouble::WriteFailed:
        // The only reason built from the note's own code; the others are fixed texts.
        return FileFailureMessage(n.code);
    case EntryTrouble::RestUnreadable:
        return "これより後ろが壊れていて読めません";
    // Renamed entries are listed with their new name instead of a reason, so this text is not
    // shown.
    case EntryTrouble::Renamed:
        return "";
    }
    return "";
}

std::string list(const std::vector<const EntryNote*>& notes, bool renamed) {
    std::string out;
    // With 15 notes, 12 are listed and the last line counts the other 3; with 12 or fewer there is
    // no such line.
    const std::size_t listed = std::min(notes.size(), MaxListed);
    for (std::size_t i = 0; i < listed; ++i) {
        const EntryNote& n = *notes[i];
        const std::string name = n.name.empty() ? "（名前なし）" : shown(n.name);
        out += renamed ? "\r\n・" + name + " → " + shown(n.detail)
                       : "\r\n・" + name + "：" + reason(n);
    }
    if (notes.size() > listed)
        out += "\r\n　ほか " + std::to_string(notes.size() - listed) + " 件";
    return out;
}

std::string outcomeText(const UnpackReport& r) {
    using O = UnpackReport::Outcome;
    switch (r.outcome) {
    case O::Done:
        return "";
    case O::CannotOpen:
        return "圧縮ﾌｧｲﾙを開けませんでした。\r\n" + FileFailureMessage(r.code);
    case O::NotAnArchive:
        return "LZH の圧縮ﾌｧｲﾙではないか、壊れています。何も解凍していません。";
    case O::TargetFailed:
        return "解凍先ﾃﾞｨﾚｸﾄﾘｰを作れませんでした。\r\n" + FileFailureMessage(r.code);
    case O::NoSpace:
        return "解凍先の空きが足りません。何も解凍していません。\r\n必要 " +
               std::to_string(r.needed) + " ﾊﾞｲﾄ、空き " + std::to_string(r.available) + " ﾊﾞｲﾄ";
    case O::Cancelled:
        return "解凍を中止しました。" +
               (r.written.empty() ? std::string()
                                  : "\r\nそれまでに解凍した " + std::to_string(r.written.size()) +
                                        " 個のﾌｧｲﾙは残っています。");
    }
    return "";
}

} // namespace

bool UnpackFailed(const UnpackReport& r) {
    return r.outcome != UnpackReport::Outcome::Done ||
           std::any_of(r.notes.begin(), r.notes.end(),
                       [](const EntryNote& n) { return n.trouble != EntryTrouble::Renamed; });
}

std::string UnpackMessage(const UnpackReport& r) {
    // These point into r.notes, so they hold only as long as the report does. Both keep the
    // report's order.
    std::vector<const EntryNote*> failed, renamed;
    for (const EntryNote& n : r.notes)
        (n.trouble == EntryTrouble::Renamed ? renamed : failed).push_back(&n);
    std::string out = outcomeText(r);
    // The blank line goes only between parts. A finished unpack has no outcome text, so its first
    // section starts the message, and without notes the message stays empty.
    auto section = [&](const std::string& text) {
        if (!out.empty())
            out += "\r\n\r\n";
        out += text;
    };
    if (!failed.empty())
        section("次のﾌｧｲﾙは解凍できませんでした。" + list(failed, false));
    if (!renamed.empty())
        section("同じ名前のﾌｧｲﾙがあったので、別の名前で解凍しました。" + list(renamed, true));
    return out;
}

} // namespace lumika
