/*
 * Registers the two choosers and runs each as a blocking question: fetch the window from the
 * registry, show it modally, read its answer, unload it. Both questions share one template, which
 * differs only in the chooser type and in the text returned when no answer can be read.
 */
#include "choosers/chooser_forms.h"

#include "choosers/chooser_answers.h"
#include "choosers/file_chooser.h"
#include "choosers/folder_chooser.h"
#include "choosers/modal.h"

#include <QPointer>

namespace lumika {
namespace {

// Shows the chooser modally, reads its answer and unloads it; `unanswered` when the chooser
// went away without answering.
template <class Chooser>
std::string ask(Forms& forms, Chooser* chooser, const std::function<void(Chooser&)>& whileShown,
                const std::string& unanswered) {
    if (!chooser)
        return unanswered;
    // The window can be destroyed while the modal call runs; this pointer then turns null, where
    // the plain one would dangle.
    QPointer<Chooser> alive(chooser);
    ShowModal(*chooser, whileShown ? [&] { whileShown(*chooser); } : std::function<void()>());
    if (!alive)
        return unanswered;
    const std::string answer = chooser->answer();
    // The answer is already copied, and the unload happens only if the registry still holds this
    // very window under the name.
    if (forms.find(Chooser::Name) == chooser)
        forms.unload(Chooser::Name);
    return answer;
}

} // namespace

void DefineChooserForms(Forms& forms, Services& services, PictureStore& pictures,
                        PlacesSource places) {
    // The services and pictures are captured by reference and must outlive the definitions; the
    // places function is copied and called for each new window.
    forms.define(FileChooser::Name, [&services, &pictures, places](Forms& f) {
        return std::make_unique<FileChooser>(f, services, pictures, places());
    });
    forms.define(FolderChooser::Name, [&services, &pictures, places](Forms& f) {
        return std::make_unique<FolderChooser>(f, services, pictures, places());
    });
}

std::string ChooseFile(Forms& forms, const std::function<void(FileChooser&)>& whileShown) {
    return ask(forms, forms.get<FileChooser>(FileChooser::Name), whileShown, std::string());
}

std::string ChooseFolder(Forms& forms, const std::string& current,
                         const std::function<void(FolderChooser&)>& whileShown) {
    FolderChooser* chooser = forms.get<FolderChooser>(FolderChooser::Name);
    // A folder that cannot be opened leaves the list where it was, and the question is asked all
    // the same.
    if (chooser)
        chooser->startAt(current);
    return ask(forms, chooser, whileShown, std::string(FolderCancelled));
}

} // namespace lumika
