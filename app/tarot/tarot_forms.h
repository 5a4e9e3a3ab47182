#pragma once
// The tarot window in the window registry.

#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

// Defines TAROT; the accessories panel opens it with forms.show(FormName::Tarot).
void DefineTarotForms(Forms& forms, Services& services, PictureStore& pictures);

} // namespace lumika
