// The one instance of the caution panel's module-wide record.
#include "flightmodel/model/caution/caution_records.h"

CautionPanelState g_cautionPanel{};
