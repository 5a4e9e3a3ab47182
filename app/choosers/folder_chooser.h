#pragma once
// Form8, the folder chooser: a place and a folder of it. The answer is the folder the list
// last moved to (empty when it never moved) after OK, "X" after Cancel.

#include "choosers/chooser_answers.h"
#include "choosers/chooser_window.h"
#include "core/form_names.h"

namespace lumika {

class FolderChooser : public ChooserWindow {
public:
    static constexpr const char* Name = FormName::FolderChooser;

    FolderChooser(Forms& forms, Services& services, PictureStore& pictures,
                  std::vector<Place> places);

    // Opens the folder list on `folder` when it can be read (the answer stays empty).
    void startAt(const std::string& folder);

    void ok() override;

protected:
    void folderChanged() override;
    std::string cancelledAnswer() const override { return FolderCancelled; }
};

} // namespace lumika
