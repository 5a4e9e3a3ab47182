/*
 * Builds the prompts for setting, confirming and removing a note's password, together with the
 * messages for a wrong one.
 */
#include "notes/note_lock.h"

namespace lumika {
namespace {

InputRequest request(const char* head, const char* line, const char* title) {
    std::string prompt = head;
    // Nine line breaks push the instruction well below the heading within one prompt string.
    for (int i = 0; i < 9; ++i)
        prompt += "\r\n";
    return {prompt + line, title, "", true};
}

} // namespace

const PasswordPromptTexts& NotePasswordTexts() {
    // Built on the first call; later calls return the same object.
    static const PasswordPromptTexts texts{
        request("付箋パスワードの入力", "パスワードを設定して下さい。", "付箋パスワード設定"),
        request("付箋パスワードの確認", "確認のため再入力して下さい。", "付箋パスワード確認"),
        request("付箋パスワードの解除", "解除キーを設定して下さい。", "付箋パスワード解除"),
        "パスワードが合いません、解除します。",
        "パスワードが正しくありません。",
        "", // the application's title
    };
    return texts;
}

} // namespace lumika
