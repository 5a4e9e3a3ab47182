#pragma once
// about, the version box: the program's title and version, its name in Latin letters, "OK"
// and "説明書" (the manual). It stays above other windows; its height is put back to 1900
// twips whenever it is activated, the user may only make it wider or narrower.

#include "core/form_names.h"
#include "ui/forms.h"
#include "ui/picture.h"

namespace lumika {

class VersionBox : public Form {
public:
    static constexpr const char* Name = FormName::About;
    static constexpr int WidthTwips = 5520, HeightTwips = 1900;

    VersionBox(Forms& forms, PictureStore& pictures);

    void onLoad() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeWindow();
    void keepHeight();
    bool placed_ = false;
};

} // namespace lumika
