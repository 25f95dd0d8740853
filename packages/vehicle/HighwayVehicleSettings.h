// The second settings object of the driving: the one the highway racing game's cars and controls
// read instead of the shared one, so tuning the city's driving never changes the race and back.
// Made once with the package's defaults; a game sets nothing in it.
#pragma once

#include "engine/core/Component.h"
#include "packages/vehicle/VehicleSettings.h"

namespace vehicle {

/// What the highway copy adds to the shared settings: its own physics step and the way it keeps
/// its engines and cars going.
struct HighwayVehicleProfile {
    VehicleSettings controls;              ///< rates, gears, reverse, spin cap and sound caps
    float fixedTimeStep = 0.02f;           ///< seconds per physics step while the race runs; default 0.02
    bool enginesRunningAtStart = true;     ///< the engine hums from the first frame; default true
    bool keepEnginesAlive = true;          ///< an engine never stalls, even stopped in a crash; default true
    bool automaticReset = true;            ///< a car on its roof or side is put back on its wheels; default true
    bool sharedAudioSources = true;        ///< every car's sounds sit under one "All Audio Sources" child; default true
};

/// The highway copy's settings, made once on first use with the values above and the package's
/// control defaults; the race's own controls may switch its input mode (button sensitivity 3 / gravity 5, gyro 2, spin cap 6, automatic gears and
/// reverse, sound caps 0.25 gear, 1 crash, 0.1 wind, 0.1 brake).
HighwayVehicleProfile& HighwayVehicleSettings();

/// Put on a car's root or a controls canvas: everything of the package under it reads
/// `settings` instead of VehicleSettings::Instance(). Found with VehicleSettings::Of.
class VehicleSettingsSource final : public eng::Cloneable<VehicleSettingsSource, eng::Component> {
public:
    const VehicleSettings* settings = nullptr;  ///< empty: the shared settings
};

}  // namespace vehicle
