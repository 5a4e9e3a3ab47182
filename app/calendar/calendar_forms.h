#pragma once
// The schedule calendar (InpDate) and today's schedule (DAY_FORM) in the window registry.

#include "calendar/calendar_hooks.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

// Defines InpDate and DAY_FORM. `hooks` must outlive `forms`.
void DefineCalendarForms(Forms& forms, Services& services, PictureStore& pictures,
                         CalendarHooks& hooks);

} // namespace lumika
