// The one instance of each module-wide record of the caution panel and the advisories.
#include "flightmodel/model/caution/caution_records.h"

CautionPanelState g_cautionPanel{};
AdvisoryState g_advisories{};
