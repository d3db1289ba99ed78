// The angle-of-attack indexers of both seats: a high-AoA, an on-speed and a
// low-AoA light each.
#pragma once

// Sets the three lights of the front indexer, then of the rear one, from the
// indicated normalised angle of attack; every light is set every frame.
void SetAoaIndexers(double aoaIndicated);
