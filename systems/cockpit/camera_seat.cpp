#include "systems/cockpit/camera_seat.h"

// Called every flight-model frame; the seat follows the camera once the
// window service's camera is read.
void UpdateCameraSeat() {}
