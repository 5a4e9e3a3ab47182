/*
 * Registers the tarot window's factory, which holds `services` and `pictures` by reference, so
 * both must outlive it.
 */
#include "tarot/tarot_forms.h"

#include "tarot/tarot_window.h"

namespace lumika {

void DefineTarotForms(Forms& forms, Services& services, PictureStore& pictures) {
    forms.define(TarotWindow::Name, [&services, &pictures](Forms& f) {
        return std::make_unique<TarotWindow>(f, services, pictures);
    });
}

} // namespace lumika
