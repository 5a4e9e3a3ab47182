#pragma once
// The file chooser (Form7) and the folder chooser (Form8) in the window registry, and the
// calls that ask the user with them.

#include "choosers/places.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <functional>
#include <string>
#include <vector>

namespace lumika {

class FileChooser;
class FolderChooser;

// Where the drive lists' places come from.
using PlacesSource = std::function<std::vector<Place>()>;

// Defines Form7 and Form8. The places are read each time a chooser loads.
void DefineChooserForms(Forms& forms, Services& services, PictureStore& pictures,
                        PlacesSource places = SystemPlaces);

// Shows the file chooser modally and unloads it afterwards: the chosen file's full path, or
// empty when cancelled. `whileShown` runs once the chooser is showing modally.
std::string ChooseFile(Forms& forms, const std::function<void(FileChooser&)>& whileShown = {});

// Shows the folder chooser modally, opened on `current` when that folder can be read, and
// unloads it afterwards: the chosen folder ("/" or a path without a trailing "/"), empty
// when OK was pressed without moving the folder list, "X" when cancelled.
std::string ChooseFolder(Forms& forms, const std::string& current,
                         const std::function<void(FolderChooser&)>& whileShown = {});

} // namespace lumika
