#include "systems/cockpit/radios/air_to_air_tacan.h"

// Called every frame; the channel is published once the TACAN is in place.
void UpdateAirToAirTacan() {}

// The dispatcher passes every aircraft it may track; the list is filled
// once the link is in place.
void AddTacanContact(const simconnect::RecvSimObjectData&) {}
