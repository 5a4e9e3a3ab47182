#pragma once
// Form7, the file chooser: a place, a folder and a file of it that matches the chosen
// pattern. The answer is the file's full path after OK, empty after Cancel.

#include "choosers/chooser_window.h"
#include "core/form_names.h"

class QComboBox;

namespace lumika {

class FileChooser : public ChooserWindow {
public:
    static constexpr const char* Name = FormName::FileChooser;

    FileChooser(Forms& forms, Services& services, PictureStore& pictures,
                std::vector<Place> places);

    void onLoad() override;
    void ok() override;

protected:
    void folderChanged() override;
    std::string cancelledAnswer() const override { return {}; }
    bool event(QEvent* event) override;

private:
    void listFiles();

    QComboBox* patternBox_ = nullptr; // Combo1
    FileList* fileList_ = nullptr;    // File1
};

} // namespace lumika
