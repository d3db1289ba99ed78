// The aerodynamic tables, built at DLLStart and freed at DLLStop. Each
// carries the name it has here as its Table name; the keys are degrees of
// angle of attack (over the full circle, the principal angle or its
// magnitude), Mach, surface deflections, roll rate or lift coefficient.
#pragma once

#include <memory>

#include "flightmodel/model/tables/table.h"

struct AeroTables {
    std::unique_ptr<Table> CL0;     // lift, clean, over the full circle
    std::unique_ptr<Table> CLDE;    // lift per degree of stabilator
    std::unique_ptr<Table> CLTEF;   // lift per degree of flap (or of aileron droop)
    std::unique_ptr<Table> CM0;     // pitching moment at zero lift, by Mach
    std::unique_ptr<Table> CMAOA;   // pitching moment, clean, over the full circle
    std::unique_ptr<Table> CMQ;     // pitch damping
    std::unique_ptr<Table> CMDE;    // pitching moment per degree of stabilator
    std::unique_ptr<Table> CMTEF;   // pitching moment per degree of flap
    std::unique_ptr<Table> CDAOA;   // drag due to angle of attack
    std::unique_ptr<Table> CD0;     // zero-lift drag, by Mach
    std::unique_ptr<Table> CDDE;    // drag per degree of stabilator
    std::unique_ptr<Table> CYBETA;  // side force per degree of sideslip
    std::unique_ptr<Table> CYDA;    // side force per degree of differential aileron
    std::unique_ptr<Table> CYDR;    // side force per degree of rudder
    std::unique_ptr<Table> CLR;     // rolling moment due to yaw rate (all 0)
    std::unique_ptr<Table> CLP;     // roll damping
    std::unique_ptr<Table> CLDR;    // rolling moment per degree of rudder
    std::unique_ptr<Table> CLDA;    // rolling moment per degree of differential aileron
    std::unique_ptr<Table> CLBETA;  // rolling moment per degree of sideslip
    std::unique_ptr<Table> CNR;     // yaw damping
    std::unique_ptr<Table> CNP;     // yawing moment due to roll rate (all 0)
    std::unique_ptr<Table> CNDR;    // yawing moment per degree of rudder
    std::unique_ptr<Table> CNDA;    // yawing moment per degree of differential aileron
    std::unique_ptr<Table> CNBETA;  // yawing moment per degree of sideslip
    // Mach factors on the coefficient each is named after.
    std::unique_ptr<Table> DCL, DCDAOA, DCYBETA, DCYDR, DCMQ, DCMDE, DCLDA, DCLDR, DCLP, DCLBETA, DCNDA,
        DCNDR, DCNBETA, DCNR;
    std::unique_ptr<Table> AOA_CL;      // angle of attack for a lift coefficient
    std::unique_ptr<Table> BUFFET_ENV;  // stick-shaker amplitude by normalised angle of attack
};

extern AeroTables g_aeroTables;
