// The trim-slider settings go to the flight model and the file's flag to
// CustomInput 1; without a usable file both sliders stand at 0.5 and the
// flag keeps its value.
#include "interface/prx_data_block.h"
#include "systems/core/config/config_files.h"
#include "systems/core/config/misc_file.h"
#include "systems/core/exports/export_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"

void LoadMiscSettings() {
    const std::optional<MiscFile> misc = ReadMiscFile();
    PrxDataBlock* prx = PrxData();
    if (misc) {
        if (prx != nullptr) {
            prx->trimSlider[0] = misc->trimSlider[0];
            prx->trimSlider[1] = misc->trimSlider[1];
        }
        g_customInput.miscFlag = misc->customInputFlag;
    } else if (prx != nullptr) {
        prx->trimSlider[0] = kDefaultTrimSlider;
        prx->trimSlider[1] = kDefaultTrimSlider;
    }
}
