#include "systems/cockpit/radios/tacan.h"

// Called every frame; the receiver works once its station table is in place.
void UpdateTacan(double) {}
