/*
 * Finds the settings a component should read, its own branch's or the shared ones, and guards the
 * steering mode against numbers outside the enum.
 */
#include "packages/vehicle/VehicleSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "packages/vehicle/HighwayVehicleSettings.h"

namespace vehicle {

VehicleSettings& VehicleSettings::Instance() {
    static VehicleSettings settings;
    return settings;
}

const VehicleSettings& VehicleSettings::Of(const eng::Component& user) {
    const auto* source = user.gameObject().GetComponentInParent<VehicleSettingsSource>();
    // A nearest source with null settings falls back to the shared object; the search does not go
    // on to a higher parent.
    return source && source->settings ? *source->settings : Instance();
}

void VehicleSettings::SetMobileInputMode(int mode) {
    if (mode < 0 || mode > 3) {
        eng::Log::Error("VehicleSettings: mobile input mode {} does not exist (0 buttons, 1 tilt, 2 wheel, 3 joystick); "
                        "keeping {}", mode, mobileInputModeIndex());
        return;
    }
    mobileInputMode = static_cast<MobileInputMode>(mode);
}

}  // namespace vehicle
