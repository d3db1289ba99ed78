#include "systems/cockpit/instruments/standby_adi.h"

// Called every frame; the gyro follows the attitude once the instrument is in place.
void UpdateStandbyAdi(StandbyAdiState&, double) {}

// The knob cages the gyro once the instrument is in place.
void StandbyAdiCageToggle(int) {}
