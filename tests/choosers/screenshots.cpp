// Saves pictures of both choosers, opened on a small folder of sample files, for looking at
// them: choosers_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "choosers/chooser_forms.h"
#include "choosers/file_chooser.h"
#include "choosers/folder_chooser.h"
#include "choosers/folder_paths.h"
#include "screenshot_main.h"
#include "temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        TempDir home;
        for (const char* folder : {"ミュージック", "写真", "書類", "Downloads"})
            std::filesystem::create_directory(home.file(folder));
        for (const char* file : {"おはよう.WAV", "chime.wav", "alarm.WAV", "memo.txt"})
            home.write(file, "x");
        const std::string homeFolder = NormalFolder(home.path());
        Forms forms;
        DefineChooserForms(forms, r.services, r.pictures,
                           [&] { return PlacesOf(homeFolder, {"/media/user/USB_STICK"}); });

        ChooseFile(forms, [&](FileChooser& c) {
            QApplication::processEvents(); // becoming active empties the answer box
            c.findChild<QListWidget*>("File1")->setCurrentRow(1);
            r.save(&c, "Form7.png");
            c.cancel();
        });
        ChooseFolder(forms, homeFolder, [&](FolderChooser& c) {
            c.enterFolder(homeFolder + "/写真");
            r.save(&c, "Form8.png");
            c.cancel();
        });
    });
}
