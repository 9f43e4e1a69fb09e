// Clock and data recovery answers of the compiler utilities for transceiver
// channels, CMU PLLs and CMU clock dividers: the clock periods the design
// gives for each atom (atoms[].cdr), and the texts shown for a channel's
// common-mode voltage setting (cdr_true_vcm).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "host/cdb.h"

// The periods of one atom the utility answers, by what they time.
enum CUT_CDR_PERIOD_ENUM
{
    CUT_CDR_RX_CRUCLK,      // a receiver's CRU clock
    CUT_CDR_TX_SERCLK,      // a transmitter's serial clock
    CUT_CDR_RX_CLKOUT,      // a receiver's clock to the core
    CUT_CDR_TX_CORECLK,     // a transmitter's core clock
    CUT_CDR_CMU_PLL_OUTPUT, // a CMU PLL's output clock
    CUT_CDR_PERIOD_COUNT
};

// What the design gives of one atom, in picoseconds; 0 is a period not given.
struct HOST_CDR_PERIODS
{
    std::array<int, CUT_CDR_PERIOD_COUNT> periods{};
    // A CMU clock divider's output periods by output port type.
    std::map<DB_OUTPUT_PORT_TYPE, int> output_periods;
};

struct HOST_CDR_DATA
{
    std::map<uint32_t, HOST_CDR_PERIODS> atoms; // by atom id
    // The text shown for a common-mode setting's user text, receivers and
    // transmitters apart.
    std::map<std::string, std::string> rx_true_vcm;
    std::map<std::string, std::string> tx_true_vcm;
};

class CUT_CDR_UTIL
{
  public:
    // Periods in picoseconds (time unit 2); 0 when the design gives none for
    // the atom (or for no atom). A period the design gives is at least 1.
    static int rx_get_cruclk_period(const CDB_ATOM_NODE *rx);
    static int tx_get_serclk_period(const CDB_ATOM_NODE *tx);
    static int rx_get_clkout_period(const CDB_ATOM_NODE *rx);
    static int tx_get_coreclk_period(const CDB_ATOM_NODE *tx);
    static int cmu_pll_get_output_period(const CDB_ATOM_NODE *cmu_pll);
    // The period of the divider's output of that port type.
    static int cmuclk_div_get_output_period(const CDB_ATOM_NODE *divider, DB_OUTPUT_PORT_TYPE port);

    // The text shown for a receiver's or a transmitter's common-mode voltage,
    // given the user text of its setting: the design's text for it, else the
    // user text itself.
    static std::string rx_atom_vcm_to_true_vcm(const std::string &vcm);
    static std::string tx_atom_vcm_to_true_vcm(const std::string &vcm);

    // Host side: the JSON member names of the periods ("cruclk_period", ...).
    static const char *period_member_name(CUT_CDR_PERIOD_ENUM which);
};
