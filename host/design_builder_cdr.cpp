// The design's clock and data recovery answers (host/cut_cdr.h).
#include "host/design_builder.h"

// Zero and negative periods are rejected; 1 ps is the smallest value accepted. Both period setters
// run this before they write, so a bad period leaves the model as it was.
static void check_period(int picoseconds)
{
    if (picoseconds < 1)
        throw DESIGN_BUILDER_ERROR("a clock period of " + std::to_string(picoseconds) +
                                   " ps is below 1 ps");
}

DESIGN_BUILDER &DESIGN_BUILDER::cdr_period(uint32_t id, CUT_CDR_PERIOD_ENUM which, int picoseconds)
{
    find_atom(id);
    check_period(picoseconds);
    // The selector is used as an index below, so valid values run from 0 to CUT_CDR_PERIOD_COUNT -
    // 1, and the count itself throws.
    if (which < 0 || which >= CUT_CDR_PERIOD_COUNT)
        throw DESIGN_BUILDER_ERROR("no clock period " + std::to_string(which));
    model().cdr.atoms[id].periods[which] = picoseconds;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::cdr_output_period(uint32_t id, DB_OUTPUT_PORT_TYPE port,
                                                  int picoseconds)
{
    find_atom(id);
    check_period(picoseconds);
    model().cdr.atoms[id].output_periods[port] = picoseconds;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::rx_true_vcm(const std::string &vcm, const std::string &shown)
{
    // A repeated vcm text takes the last shown text; receiver and transmitter answers are filed
    // apart.
    model().cdr.rx_true_vcm[vcm] = shown;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::tx_true_vcm(const std::string &vcm, const std::string &shown)
{
    model().cdr.tx_true_vcm[vcm] = shown;
    return *this;
}
