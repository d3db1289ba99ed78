/*
 * Defines the instruments' shared records and numbers the standby indicators by seat.
 */
#include "systems/cockpit/instruments/instrument_records.h"

StandbyAdiState g_standbyAdi[2] = {{0}, {1}};
InstrumentState g_instruments{};
WarningToneState g_warningTone{};
PowerFeedState g_powerFeed{};
