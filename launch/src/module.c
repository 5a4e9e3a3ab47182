/* Module life: attaching to a host, initialisation by each of its users, and the end. */
#include "about.h"
#include "icons.h"
#include "model.h"
#include "module_state.h"

LaunchModuleState launch_state;
const LaunchHostServices* launch_host;
const LaunchSystemServices* launch_sys;

int16_t LaunchAttachHost(const LaunchHostServices* host, const LaunchSystemServices* system,
                         LaunchInstance module) {
    if (!host || !system || host->size < sizeof(LaunchHostServices) ||
        system->size < sizeof(LaunchSystemServices))
        return 0;
    launch_host = host;
    launch_sys = system;
    /* A new host has none of the windows, classes or icons of an earlier one. */
    LaunchModuleState fresh = {0};
    fresh.module_instance = module;
    launch_state = fresh;
    launch_state.default_icon = launch_load_icon(LAUNCH_ICON_DEFAULT);
    return 1;
}

int16_t VBINITCC(uint16_t version, int16_t runtime) {
    (void)version;
    if (!launch_host)
        return 0;
    launch_state.user_count++;
    /* The last design-time user released the default icon; a new one needs it back. */
    if (!launch_state.default_icon)
        launch_state.default_icon = launch_load_icon(LAUNCH_ICON_DEFAULT);
    if (!runtime && !launch_state.about_class_registered) {
        if (!launch_register_about_class())
            return 0;
        launch_state.about_class_registered = 1;
    }
    return HOST(register_model, launch_state.module_instance, &launch_model);
}

void VBTERMCC(void) {
    if (!launch_host || launch_state.user_count <= 0)
        return;
    launch_state.user_count--;
    if (launch_state.user_count == 0 && launch_state.about_class_registered) {
        if (launch_state.default_icon)
            SYS(destroy_icon, launch_state.default_icon);
        launch_state.default_icon = 0;
        launch_unregister_about_class();
        launch_state.about_class_registered = 0;
    }
}

const LaunchModelInfo* VBGETMODELINFO(uint16_t version) {
    (void)version;
    return &launch_model_info;
}

int16_t WEP(int16_t exit_type) {
    (void)exit_type;
    return 1;
}
