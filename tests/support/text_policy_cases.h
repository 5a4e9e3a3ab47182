#pragma once
// One table of the text policy's cases (core/text_encoding.h), run against every reader and
// writer of the system's files: the text as the program holds it ("\n" breaks) and the bytes a
// file holds for it (CR LF breaks).

#include <string>
#include <vector>

namespace lumika::testing {

struct TextPolicyCase {
    const char* name;
    std::string text;  // in memory: UTF-8, "\n" line breaks
    std::string bytes; // in the file: CR LF line breaks
    bool written;      // writing `text` gives `bytes` (false: only read that way)
    bool oneLine;      // fits a profile value (no line breaks)
};

inline const std::vector<TextPolicyCase>& TextPolicyCases() {
    static const std::vector<TextPolicyCase> cases{
        {"emoji", "漢字メモ😀end", "\xEF\xBB\xBF漢字メモ😀end", true, true},
        {"surrogate_pair_kanji", "𠮷野家", "\xEF\xBB\xBF𠮷野家", true, true},
        {"halfwidth_katakana_alone", "ﾃｽﾄ", "\xC3\xBD\xC4", true, true},
        {"halfwidth_katakana_mixed", "ﾃｽﾄの予定 ①", "\xC3\xBD\xC4\x82\xCC\x97\x5C\x92\xE8 \x87\x40",
         true, true},
        {"final_e0_to_ef_kanji", "ab瀑", "ab\xE0\x65", true, true},
        {"nec_selected_ibm_0xed40", "\xE7\xBA\x8A", "\xED\x40", false, true},
        {"ibm_extension_0xfa5c", "\xE7\xBA\x8A", "\xFA\x5C", true, true},
        // A byte that is no character reads as a code point of its own and is written back.
        {"invalid_byte",
         "a\xF3\xB0\x82\x80"
         "b",
         "a\x80"
         "b",
         true, true},
        {"invalid_bytes_behind_the_mark", "😀\xF3\xB0\x83\xBF", "\xEF\xBB\xBF😀\xFF", true, true},
        {"empty", "", "", true, true},
        {"only_the_mark", "", "\xEF\xBB\xBF", false, true},
        {"crlf_kept", "一行目\n二行目\n",
         "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA\r\n", true, false},
        {"crlf_behind_the_mark", "😀\n二", "\xEF\xBB\xBF😀\r\n二", true, false},
        {"wave_dash_does_not_fit", "〜", "\xEF\xBB\xBF〜", true, true},
    };
    return cases;
}

// The cases a profile value can hold.
inline std::vector<TextPolicyCase> OneLineTextPolicyCases() {
    std::vector<TextPolicyCase> out;
    for (const TextPolicyCase& c : TextPolicyCases())
        if (c.oneLine)
            out.push_back(c);
    return out;
}

} // namespace lumika::testing
