/*
 * Turns the report of an unpack into the text shown to the user and into a yes or no on whether it
 * failed. The message has up to three parts in a fixed order: how the whole run ended, the entries
 * that could not be written, and the entries written under another name. WrittenElsewhere decides
 * which of the two lists a note belongs to, both for the message and for the failure test.
 */
#include "main/unpack_report.h"

#include "core/failure_cause.h"
#include "core/text_encoding.h"

#include <algorithm>

namespace lumika {
namespace {

// The words of each trouble: why an entry was left out, or why it has another name.
constexpr struct {
    EntryTrouble trouble;
    const char* words;
} TroubleWords[] = {
    {EntryTrouble::UnsafeName, "解凍先の外を指す名前です"},
    {EntryTrouble::NoName, "ファイル名がありません"},
    {EntryTrouble::Link, "リンクは解凍しません"},
    {EntryTrouble::TooLarge, "大きすぎます"},
    {EntryTrouble::Unsupported, "対応していない圧縮方式です"},
    {EntryTrouble::Damaged, "CRC エラー（壊れています）"},
    {EntryTrouble::Truncated, "圧縮ﾌｧｲﾙが途中で切れています"},
    {EntryTrouble::NameTooLong, "名前が長すぎて書けません"},
    {EntryTrouble::RestUnreadable, "これより後ろが壊れていて読めません"},
    {EntryTrouble::Renamed, "同じ名前のﾌｧｲﾙがありました"},
    {EntryTrouble::Shortened, "名前が長すぎたので短くしました"},
    {EntryTrouble::RootDropped, "ドライブ名や先頭の「\\」を外しました"},
};

// The file system's refusals in words of unpacking; others with their cause in brackets.
constexpr struct {
    int code;
    const char* words;
} WriteFailureWords[] = {
    {61, "解凍先のディスクがいっぱいです"},
    {70, "解凍先に書き込む許可がありません"},
    {75, "解凍先は書き込めないディスクです"},
    {52, "この名前は解凍先のディスクでは使えません"},
    {64, "この名前は解凍先のディスクでは使えません"},
};

// A name as text: file-system names that are not UTF-8 are shown as CP932.
std::string shown(const std::string& name) {
    return IsValidUtf8(name) ? name : Cp932ToUtf8(name);
}

// WriteFailed is the one trouble whose words depend on the error code; the others are looked up by
// the trouble alone.
std::string reason(const EntryNote& n) {
    if (n.trouble == EntryTrouble::WriteFailed) {
        for (const auto& w : WriteFailureWords)
            if (w.code == n.code)
                return w.words;
        return "書き込めませんでした（" + FailureCause(n.code) + "）";
    }
    for (const auto& w : TroubleWords)
        if (w.trouble == n.trouble)
            return w.words;
    // A trouble without a row in TroubleWords ends up here and is listed without a reason, so a
    // new one needs its words there.
    return "";
}

// Every note, one a line: the box scrolls when they are many.
std::string list(const std::vector<const EntryNote*>& notes) {
    std::string out;
    for (const EntryNote* n : notes) {
        const std::string name = n->name.empty() ? "（名前なし）" : shown(n->name);
        // Each line begins with its own line break, so the list can follow a heading directly. For
        // a renamed entry n->detail is the name it was given.
        out += WrittenElsewhere(n->trouble)
                   ? "\r\n・" + name + " → " + shown(n->detail) + "（" + reason(*n) + "）"
                   : "\r\n・" + name + "：" + reason(*n);
    }
    return out;
}

std::string outcomeText(const UnpackReport& r) {
    using O = UnpackReport::Outcome;
    switch (r.outcome) {
    case O::Done:
        return "";
    case O::CannotOpen:
        return WithCause("圧縮ﾌｧｲﾙを開けませんでした。", Error{r.code, {}});
    case O::NotAnArchive:
        return "LZH の圧縮ﾌｧｲﾙではないか、壊れています。何も解凍していません。";
    case O::TargetFailed:
        return WithCause("解凍先ﾃﾞｨﾚｸﾄﾘｰを作れませんでした。", Error{r.code, {}});
    case O::NoSpace:
        return "解凍先の空きが足りません。何も解凍していません。\r\n必要 " +
               std::to_string(r.needed) + " ﾊﾞｲﾄ、空き " + std::to_string(r.available) + " ﾊﾞｲﾄ";
    case O::Cancelled:
        // Files finished before the stop stay on the disk, so their number is told; with none
        // written the sentence is left out.
        return "解凍を中止しました。" +
               (r.written.empty() ? std::string()
                                  : "\r\nそれまでに解凍した " + std::to_string(r.written.size()) +
                                        " 個のﾌｧｲﾙは残っています。");
    }
    return "";
}

} // namespace

bool UnpackFailed(const UnpackReport& r) {
    // Not the same as having a message: a Done run whose notes are all WrittenElsewhere returns
    // false here, yet UnpackMessage still lists them.
    return r.outcome != UnpackReport::Outcome::Done ||
           std::any_of(r.notes.begin(), r.notes.end(),
                       [](const EntryNote& n) { return !WrittenElsewhere(n.trouble); });
}

std::string UnpackMessage(const UnpackReport& r) {
    // These point into r.notes and are used only within this call, while the report is alive.
    std::vector<const EntryNote*> failed, elsewhere;
    for (const EntryNote& n : r.notes)
        (WrittenElsewhere(n.trouble) ? elsewhere : failed).push_back(&n);
    std::string out = outcomeText(r);
    // The blank line goes in only after earlier text. With outcome Done and two failed entries,
    // the message starts straight with the failed section.
    auto section = [&](const std::string& text) {
        if (!out.empty())
            out += "\r\n\r\n";
        out += text;
    };
    if (!failed.empty())
        section("次の " + std::to_string(failed.size()) + " 個のﾌｧｲﾙは解凍できませんでした。" +
                list(failed));
    if (!elsewhere.empty())
        section("次の " + std::to_string(elsewhere.size()) + " 個は別の名前で解凍しました。" +
                list(elsewhere));
    return out;
}

} // namespace lumika
