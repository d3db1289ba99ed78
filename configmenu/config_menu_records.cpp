/*
 * Defines the fixed descriptions of the option boxes and failure systems, and the shared records
 * that start zeroed and through which the window's code reaches its controls and variable ids.
 */
#include "configmenu/config_menu_records.h"

const OptionFlag kOptionFlags[kOptionFlagCount] = {
    {"BIRDS", u"Bird Strikes", 5, 20, 143, 170},
    {"ICING", u"Icing", 6, 193, 143, 100},
    {"LG_EFFECTS", u"Realistic Landing Gear", 7, 318, 143, 170},
    {"REALISTIC_ENGINES", u"Realistic Engines", 8, 553, 143, 170},
    {"REALISTIC_SYSTEMS", u"Realistic Systems", 9, 20, 170, 170},
    {"TEXT", u"Instructor Mode", 10, 193, 170, 170},
};

// The ids run from kFirstRowId to kLastRowId without a gap, which the window procedure's range
// test relies on.
const FailureSystem kFailureSystems[kFailureSystemCount] = {
    {12, u"Airframe", "AIRFRAME"}, {13, u"Stabilators", "HTAIL"}, {14, u"Ailerons", "AIL"},
    {15, u"Speedbrake", "AB"},     {16, u"Rudder", "RUD"},        {17, u"Flaps", "FLP"},
    {18, u"Landing Gear", "LG"},   {19, u"Engine", "PW"},         {20, u"Hydraulics", "HYD"},
    {21, u"Electrical", "ELEC"},   {22, u"FCS/CAS/AFCS", "SAS"},
};

OptionIds g_optionIds{};
ConfigWindow g_configWindow{};

// Built at the first call, so an initialiser in another source file can use it safely through this
// function; later calls return the same table.
FailureRowTable& InitFailureRowTable() {
    static FailureRowTable table;
    return table;
}

FailureRowTable& g_failureRowTable = InitFailureRowTable();
