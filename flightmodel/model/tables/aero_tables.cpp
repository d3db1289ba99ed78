// The aerodynamic tables: the coefficients of the airframe, from the
// arrays of tools/aero_data.py.
#include "flightmodel/model/tables/aero_tables.h"

#include "flightmodel/model/tables/aero_data.h"
#include "flightmodel/model/tables/table_groups.h"

// Builds and frees the aerodynamic tables from one list, kSources, which pairs each member of
// g_aeroTables with its built-in array, shape and name. Both functions walk that list, so a table
// added there is built and freed without further code. Before the build and after the free the
// pointers are null, and LookUp then returns 0.0.
AeroTables g_aeroTables;

namespace {

// A recipe for one table. It owns nothing: the array is only pointed to until the Table
// constructor copies it.
struct Source {
    // A pointer to member names which field to fill without tying the entry to a particular
    // AeroTables object.
    std::unique_ptr<Table> AeroTables::*table;
    const double* data;
    int rows, cols;
    const char* name;
};

// Taking the array by reference lets the compiler deduce both dimensions, so the recorded shape
// cannot disagree with the data. A double[3][2] gives rows 3 and cols 2, and element [2][1] is
// read at offset 2 * 2 + 1 = 5.
template <int Rows, int Cols>
constexpr Source Make(std::unique_ptr<Table> AeroTables::*table, const double (&data)[Rows][Cols],
                      const char* name) {
    return {table, &data[0][0], Rows, Cols, name};
}

// In the order they are built and freed.
const Source kSources[] = {
    Make(&AeroTables::CL0, kCL0, "CL0"),
    Make(&AeroTables::CLDE, kCLDE, "CLDE"),
    Make(&AeroTables::CLTEF, kCLTEF, "CLTEF"),
    Make(&AeroTables::CM0, kCM0, "CM0"),
    Make(&AeroTables::CMAOA, kCMAOA, "CMAOA"),
    Make(&AeroTables::CMQ, kCMQ, "CMQ"),
    Make(&AeroTables::CMDE, kCMDE, "CMDE"),
    Make(&AeroTables::CMTEF, kCMTEF, "CMTEF"),
    Make(&AeroTables::CDAOA, kCDAOA, "CDAOA"),
    Make(&AeroTables::CD0, kCD0, "CD0"),
    Make(&AeroTables::CDDE, kCDDE, "CDDE"),
    Make(&AeroTables::CYBETA, kCYBETA, "CYBETA"),
    Make(&AeroTables::CYDA, kCYDA, "CYDA"),
    Make(&AeroTables::CYDR, kCYDR, "CYDR"),
    Make(&AeroTables::CLR, kCLR, "CLR"),
    Make(&AeroTables::CLP, kCLP, "CLP"),
    Make(&AeroTables::CLDR, kCLDR, "CLDR"),
    Make(&AeroTables::CLDA, kCLDA, "CLDA"),
    Make(&AeroTables::CLBETA, kCLBETA, "CLBETA"),
    Make(&AeroTables::CNR, kCNR, "CNR"),
    Make(&AeroTables::CNP, kCNP, "CNP"),
    Make(&AeroTables::CNDR, kCNDR, "CNDR"),
    Make(&AeroTables::CNDA, kCNDA, "CNDA"),
    Make(&AeroTables::CNBETA, kCNBETA, "CNBETA"),
    Make(&AeroTables::DCL, kDCL, "DCL"),
    Make(&AeroTables::DCDAOA, kDCDAOA, "DCDAOA"),
    Make(&AeroTables::DCYBETA, kDCYBETA, "DCYBETA"),
    Make(&AeroTables::DCYDR, kDCYDR, "DCYDR"),
    Make(&AeroTables::DCMQ, kDCMQ, "DCMQ"),
    Make(&AeroTables::DCMDE, kDCMDE, "DCMDE"),
    Make(&AeroTables::DCLDA, kDCLDA, "DCLDA"),
    Make(&AeroTables::DCLDR, kDCLDR, "DCLDR"),
    Make(&AeroTables::DCLP, kDCLP, "DCLP"),
    Make(&AeroTables::DCLBETA, kDCLBETA, "DCLBETA"),
    Make(&AeroTables::DCNDA, kDCNDA, "DCNDA"),
    Make(&AeroTables::DCNDR, kDCNDR, "DCNDR"),
    Make(&AeroTables::DCNBETA, kDCNBETA, "DCNBETA"),
    Make(&AeroTables::DCNR, kDCNR, "DCNR"),
    Make(&AeroTables::AOA_CL, kAOA_CL, "AOA_CL"),
    Make(&AeroTables::BUFFET_ENV, kBUFFET_ENV, "BUFFET_ENV"),
};

}  // namespace

void BuildAeroTables() {
    // A table whose key steps fail the check is still stored; it stays not ready and its lookups
    // give 0.0.
    for (const Source& s : kSources)
        g_aeroTables.*s.table = std::make_unique<Table>(s.rows, s.cols, s.data, s.name);
}

void FreeAeroTables() {
    for (const Source& s : kSources) (g_aeroTables.*s.table).reset();
}
