// The VOR/ILS receiver with the marker beacons.
#pragma once

// Per frame; now in simulation seconds.
void UpdateNavReceiver(double now);
