/*
 * Turns the open folder and the typed text into a path, refusing an empty text.
 */
#include "choosers/chooser_answers.h"

#include "choosers/folder_paths.h"

namespace lumika {

std::optional<std::string> ChosenFile(const std::string& folder, const std::string& boxText) {
    if (boxText.empty())
        return std::nullopt;
    return JoinPath(folder, boxText);
}

} // namespace lumika
