/*
 * Lets the user pick a folder by moving through the list; each reported move copies the open
 * folder into the answer box, and OK merely hides the window.
 */
#include "choosers/folder_chooser.h"

#include "choosers/chooser_answers.h"
#include "choosers/folder_paths.h"

namespace lumika {
namespace {

const ChooserLayout Layout{
    .title = "移動ﾃﾞｨﾚｸﾄﾘｰ設定",
    .outerPixels = {185, 262},
    .positionTwips = std::nullopt,
    .drive = {120, 120, 2535, 390},
    .folders = {120, 600, 2535, 1830},
    .answer = {120, 2520, 2535, 405},
    .ok = {840, 3000, 855, 495},
    .cancel = {1800, 3000, 855, 495},
    .picture = {120, 3000, 510, 510},
};

} // namespace

FolderChooser::FolderChooser(Forms& forms, Services& services, PictureStore& pictures,
                             std::vector<Place> places)
    : ChooserWindow(Name, forms, services, pictures, std::move(places), Layout) {}

void FolderChooser::startAt(const std::string& folder) {
    // Goes through startIn, which does not call folderChanged, so the starting folder is not taken
    // for a choice.
    startIn(NormalFolder(folder));
}

void FolderChooser::ok() {
    // The box already holds the answer, so nothing is set here.
    hide();
}

void FolderChooser::folderChanged() {
    setAnswer(openFolder());
}

} // namespace lumika
