// PCS setting texts: each shows one enumeration attribute of an 8G or 10G
// receiver or transmitter PCS by the user text of the attribute's
// enumeration. Every member is a short list of (kind, attribute, enumeration)
// branches, tested in order; one body serves them all.
#include "settingtext/rpt_collector_util.h"

#include <cstddef>
#include <string>

#include "host/cdb.h"
#include "host/cga.h"
#include "host/gen.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// Turns an enumeration attribute of a PCS atom into report text. Each public member hands its own
// constant branch table to show_pcs_setting, which asks the atom for its kind, lets the first
// matching branch read the attribute, and stops there. A branch ties together a kind test, an
// attribute number and a reader made for that attribute's enumeration type, so one loop can serve
// enumerations of different types. The tables are constant and nothing is kept between calls, so
// the members can be called in any order.
struct PCS_BRANCH
{
    // Called through the atom pointer, so the atom must be known to be non-null first;
    // show_pcs_setting checks that in the same condition.
    RPT_KIND_PREDICATE is_kind;
    // A plain int, so the compiler can't tell whether it belongs to the enumeration that read was
    // made for. The two must be kept in step by hand. It is also the number reported when the
    // query fails.
    int attribute;
    // Returns false when the query fails. The enumeration type exists only inside this function,
    // which is why branches for different enumerations share one struct type and can sit in one
    // array.
    RPT_ENUM_TEXT_READER read;
};

// Pastes the kind onto "is_", so the kind is written without that prefix: hssi_8g_rx_pcs becomes
// &CDB_ATOM_NODE::is_hssi_8g_rx_pcs. The three initializers follow the field order of PCS_BRANCH,
// and reordering the fields means reordering them here too.
#define PCS_BRANCH_OF(kind, attribute, enum_type)                                                  \
    PCS_BRANCH                                                                                     \
    {                                                                                              \
        &CDB_ATOM_NODE::is_##kind, attribute, &rpt_read_enum_text<enum_type>                       \
    }

// Says what happens to the text when no branch holds. A null atom counts as such a case, because
// it fails the test of every branch.
enum UNSERVED_ENUM
{
    UNSERVED_NOT_APPLICABLE, // the text becomes "N/A"
    UNSERVED_UNCHANGED,      // the text is left as the caller gave it
};

// The first branch whose kind holds reads its attribute; a failed query is
// an internal error.
template <size_t N>
void show_pcs_setting(const CDB_ATOM_NODE *atom, std::string &text, const PCS_BRANCH (&branches)[N],
                      UNSERVED_ENUM unserved = UNSERVED_NOT_APPLICABLE)
{
    // The array length is deduced from the table, so a branch can be added without updating a
    // count. Table order is test order.
    for (const PCS_BRANCH &branch : branches)
    {
        // The null test has to come first, since calling the kind test through a null pointer is
        // undefined. A null atom skips every branch and ends at the unserved handling below.
        if (!atom || !(atom->*branch.is_kind)())
            continue;
        // A failure is reported at once and not passed on to the next branch: the kind already
        // matched, so another branch would read an attribute meant for another kind. The strings
        // name the query, the atom and the receiving variable for the error report.
        if (!branch.read(atom, branch.attribute, text))
            rpt_query_failed("get_enum_data", "atom", CGA_KIND_ENUM, branch.attribute,
                             "enum_value");
        // Leaves after the first matching kind. Without this, the loop would go on and the "N/A"
        // below would overwrite the text just read.
        return;
    }
    // Reached only when no branch matched. For example, an 8G transmitter asked for
    // PCS8G_RX_DESKEW gets "N/A", while a null atom asked for PCS_PROTOCOL keeps the caller's
    // text.
    if (unserved == UNSERVED_NOT_APPLICABLE)
        text = "N/A";
}

// ---- the members' branches ----------------------------------------------------

const PCS_BRANCH PCS_PROTOCOL[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE,
                  CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM),
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE,
                  CDB_HD_PCS10G_RX_CHNL_PROT_MODE_ENUM),
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE,
                  CDB_HD_PCS8G_DIGI_TX_PROT_MODE_ENUM),
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE,
                  CDB_HD_PCS10G_TX_CHNL_PROT_MODE_ENUM),
};

// 10G receiver.
const PCS_BRANCH PCS10G_RX_GB_IDWIDTH[] = {PCS_BRANCH_OF(hssi_10g_rx_pcs,
                                                         CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH,
                                                         CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM)};
// Input and output width share one enumeration type, and only the attribute differs. Swapping the
// two attributes would still compile and would show the wrong width.
const PCS_BRANCH PCS10G_RX_GB_ODWIDTH[] = {PCS_BRANCH_OF(hssi_10g_rx_pcs,
                                                         CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH,
                                                         CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM)};
// With a single branch, an atom of another kind gets "N/A", and that includes the 10G transmitter.
const PCS_BRANCH PCS10G_RX_LPBK_MODE[] = {PCS_BRANCH_OF(
    hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE, CDB_HD_PCS10G_RX_CHNL_LPBK_MODE_ENUM)};
// Shown on its own: the result has no effect on whether PCS10G_RX_DESCRM_MODE is read.
const PCS_BRANCH PCS10G_RX_DESCRM_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS,
                  CDB_HD_PCS10G_RX_CHNL_DESCRM_BYPASS_ENUM)};
// Read without looking at the bypass attribute, so a bypassed receiver still shows the text of its
// mode.
const PCS_BRANCH PCS10G_RX_DESCRM_MODE[] = {PCS_BRANCH_OF(hssi_10g_rx_pcs,
                                                          CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE,
                                                          CDB_HD_PCS10G_RX_CHNL_DESCRM_MODE_ENUM)};
const PCS_BRANCH PCS10G_RX_FRMSYNC_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS,
                  CDB_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS_ENUM)};
// The length is an enumeration here, so the cell holds the user text of the enumeration value and
// not a formatted integer. It is read whatever PCS10G_RX_FRMSYNC_BYPASS says.
const PCS_BRANCH PCS10G_RX_FRMSYNC_MFRM_LENGTH[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH,
                  CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH_ENUM)};
// Not to be confused with PCS10G_RX_SM_BYPASS below: the two use different attributes and
// different enumeration types.
const PCS_BRANCH PCS10G_RX_DEC_64B66B_RXSM_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS,
                  CDB_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS_ENUM)};
// The table name has one RX fewer than the attribute, which ends in RX_SM_BYPASS. Search for the
// attribute's spelling when looking for other uses.
const PCS_BRANCH PCS10G_RX_SM_BYPASS[] = {PCS_BRANCH_OF(hssi_10g_rx_pcs,
                                                        CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS,
                                                        CDB_HD_PCS10G_RX_CHNL_RX_SM_BYPASS_ENUM)};
const PCS_BRANCH PCS10G_RX_CRCCHK_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS,
                  CDB_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS_ENUM)};
const PCS_BRANCH PCS10G_RX_RXFIFO_MODE[] = {PCS_BRANCH_OF(hssi_10g_rx_pcs,
                                                          CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE,
                                                          CDB_HD_PCS10G_RX_CHNL_RXFIFO_MODE_ENUM)};
// Independent of PCS10G_RX_RD_CLK_SEL: each clock selection has its own attribute, enumeration and
// member.
const PCS_BRANCH PCS10G_RX_MASTER_CLK_SEL[] = {
    PCS_BRANCH_OF(hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL,
                  CDB_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL_ENUM)};
const PCS_BRANCH PCS10G_RX_RD_CLK_SEL[] = {PCS_BRANCH_OF(
    hssi_10g_rx_pcs, CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL, CDB_HD_PCS10G_RX_CHNL_RD_CLK_SEL_ENUM)};

// 8G receiver and transmitter: the receiver is tested first.
const PCS_BRANCH PCS8G_HIP_MODE[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE,
                  CDB_HD_PCS8G_DIGI_RX_HIP_MODE_ENUM),
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_HIP_MODE,
                  CDB_HD_PCS8G_DIGI_TX_HIP_MODE_ENUM),
};
// The receiver and the transmitter have separate attributes and separate enumeration types for the
// same setting, so one branch can't serve both. A 10G atom matches neither and gets "N/A".
const PCS_BRANCH PCS8G_PCS_BYPASS[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS,
                  CDB_HD_PCS8G_DIGI_RX_PCS_BYPASS_ENUM),
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_BYPASS,
                  CDB_HD_PCS8G_DIGI_TX_PCS_BYPASS_ENUM),
};
// Follows the same pattern as the two tables above: an 8G transmitter fails the first test and is
// read through the second branch.
const PCS_BRANCH PCS8G_PHASE_COMPENSATION_FIFO[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO,
                  CDB_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO_ENUM),
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO,
                  CDB_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO_ENUM),
};

// 8G receiver.
const PCS_BRANCH PCS8G_RX_WA_BOUNDARY_LOCK_CTRL[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL,
                  CDB_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL_ENUM)};
const PCS_BRANCH PCS8G_RX_RUNLENGTH_CHECK[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK,
                  CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK_ENUM)};
const PCS_BRANCH PCS8G_RX_DESKEW[] = {PCS_BRANCH_OF(
    hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW, CDB_HD_PCS8G_DIGI_RX_DESKEW_ENUM)};
const PCS_BRANCH PCS8G_RX_RATE_MATCH[] = {PCS_BRANCH_OF(
    hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH, CDB_HD_PCS8G_DIGI_RX_RATE_MATCH_ENUM)};
// The host names spell 8B10B as EIGHTB_TENB, both here and in the transmitter's encoder table.
const PCS_BRANCH PCS8G_RX_8B10B_DECODER[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER,
                  CDB_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER_ENUM)};
const PCS_BRANCH PCS8G_RX_BYTE_DESERIALIZER[] = {
    PCS_BRANCH_OF(hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER,
                  CDB_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER_ENUM)};
const PCS_BRANCH PCS8G_RX_BYTE_ORDER[] = {PCS_BRANCH_OF(
    hssi_8g_rx_pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER, CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER_ENUM)};

// 8G transmitter.
const PCS_BRANCH PCS8G_TX_BYTE_SERIALIZER[] = {
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER,
                  CDB_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER_ENUM)};
const PCS_BRANCH PCS8G_TX_8B10B_ENCODER[] = {
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER,
                  CDB_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER_ENUM)};
// The doubled TX belongs to the host's attribute and enumeration names, so it must not be
// shortened to match the table name.
const PCS_BRANCH PCS8G_TX_BITSLIP[] = {PCS_BRANCH_OF(
    hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP, CDB_HD_PCS8G_DIGI_TX_TX_BITSLIP_ENUM)};
// Serves the 8G transmitter only; the 10G transmitter has its own bonding table with a different
// attribute.
const PCS_BRANCH PCS8G_TX_CTRL_PLANE_BONDING_CONSUMPTION[] = {
    PCS_BRANCH_OF(hssi_8g_tx_pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION,
                  CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION_ENUM)};

// 10G transmitter.
const PCS_BRANCH PCS10G_TX_CTRL_PLANE_BONDING[] = {
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING,
                  CDB_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING_ENUM)};
const PCS_BRANCH PCS10G_TX_WR_CLK_SEL[] = {PCS_BRANCH_OF(
    hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL, CDB_HD_PCS10G_TX_CHNL_WR_CLK_SEL_ENUM)};
// As on the receiver side, both widths of the transmitter share one enumeration type, but it is
// the transmitter's own type and not the receiver's.
const PCS_BRANCH PCS10G_TX_GB_IDWIDTH[] = {PCS_BRANCH_OF(hssi_10g_tx_pcs,
                                                         CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH,
                                                         CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM)};
// Differs from the table above only in the attribute, so a mix-up of the two would not be caught
// at compile time.
const PCS_BRANCH PCS10G_TX_GB_ODWIDTH[] = {PCS_BRANCH_OF(hssi_10g_tx_pcs,
                                                         CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH,
                                                         CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM)};
const PCS_BRANCH PCS10G_TX_TXFIFO_MODE[] = {PCS_BRANCH_OF(hssi_10g_tx_pcs,
                                                          CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE,
                                                          CDB_HD_PCS10G_TX_CHNL_TXFIFO_MODE_ENUM)};
const PCS_BRANCH PCS10G_TX_FRMGEN_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS,
                  CDB_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS_ENUM)};
// Read whatever PCS10G_TX_FRMGEN_BYPASS says, so a bypassed transmitter still shows a length.
const PCS_BRANCH PCS10G_TX_FRMGEN_MFRM_LENGTH[] = {
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH,
                  CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH_ENUM)};
const PCS_BRANCH PCS10G_TX_CRCGEN_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS,
                  CDB_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS_ENUM)};
const PCS_BRANCH PCS10G_TX_ENC_64B66B_TXSM_BYPASS[] = {
    PCS_BRANCH_OF(hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS,
                  CDB_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS_ENUM)};
const PCS_BRANCH PCS10G_TX_SCRM_BYPASS[] = {PCS_BRANCH_OF(hssi_10g_tx_pcs,
                                                          CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS,
                                                          CDB_HD_PCS10G_TX_CHNL_SCRM_BYPASS_ENUM)};
// Read as an enumeration like the other attributes, so the text names one of the enumeration's
// values and is not a formatted number.
const PCS_BRANCH PCS10G_TX_SCRM_SEED[] = {PCS_BRANCH_OF(
    hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED, CDB_HD_PCS10G_TX_CHNL_SCRM_SEED_ENUM)};
const PCS_BRANCH PCS10G_TX_SCRM_MODE[] = {PCS_BRANCH_OF(
    hssi_10g_tx_pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE, CDB_HD_PCS10G_TX_CHNL_SCRM_MODE_ENUM)};

#undef PCS_BRANCH_OF
} // namespace

// The protocol is the one text left alone for an atom of no PCS kind.
void RPT_COLLECTOR_UTIL::get_pcs_protocol_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // The explicit last argument overrides the "N/A" default. The caller must therefore put a
    // meaningful value in the text beforehand, because a null atom or one of another kind leaves
    // it as it was.
    show_pcs_setting(atom, text, PCS_PROTOCOL, UNSERVED_UNCHANGED);
}

// Writes the whole definition of a member, which must also be declared in RPT_COLLECTOR_UTIL. The
// table is passed as an array so that its length can be deduced; a pointer to the first branch
// would not compile. No unserved argument is given, so members made here write "N/A", which is why
// the protocol member is written out by hand.
#define PCS_SETTING(member, branches)                                                              \
    void RPT_COLLECTOR_UTIL::member(const CDB_ATOM_NODE *atom, std::string &text)                  \
    {                                                                                              \
        show_pcs_setting(atom, text, branches);                                                    \
    }

// A new setting needs a branch table above, a declaration in the class and a line in this list.
// Each line must pair a member with its own table: the tables of one length have the same type, so
// a wrong pairing compiles and shows another attribute.
PCS_SETTING(get_pcs10g_rx_gb_idwidth_setting, PCS10G_RX_GB_IDWIDTH)
PCS_SETTING(get_pcs10g_rx_gb_odwidth_setting, PCS10G_RX_GB_ODWIDTH)
PCS_SETTING(get_pcs10g_rx_lpbk_mode_setting, PCS10G_RX_LPBK_MODE)
PCS_SETTING(get_pcs10g_rx_descrm_bypass_setting, PCS10G_RX_DESCRM_BYPASS)
PCS_SETTING(get_pcs10g_rx_descrm_mode_setting, PCS10G_RX_DESCRM_MODE)
PCS_SETTING(get_pcs10g_rx_frmsync_bypass_setting, PCS10G_RX_FRMSYNC_BYPASS)
PCS_SETTING(get_pcs10g_rx_frmsync_mfrm_length_setting, PCS10G_RX_FRMSYNC_MFRM_LENGTH)
PCS_SETTING(get_pcs10g_rx_dec_64b66b_rxsm_bypass_setting, PCS10G_RX_DEC_64B66B_RXSM_BYPASS)
PCS_SETTING(get_pcs10g_rx_sm_bypass_setting, PCS10G_RX_SM_BYPASS)
PCS_SETTING(get_pcs10g_rx_crcchk_bypass_setting, PCS10G_RX_CRCCHK_BYPASS)
PCS_SETTING(get_pcs10g_rx_rxfifo_mode_setting, PCS10G_RX_RXFIFO_MODE)
PCS_SETTING(get_pcs10g_rx_master_clk_sel_setting, PCS10G_RX_MASTER_CLK_SEL)
PCS_SETTING(get_pcs10g_rx_rd_clk_sel_setting, PCS10G_RX_RD_CLK_SEL)
PCS_SETTING(get_pcs8g_hip_mode_setting, PCS8G_HIP_MODE)
PCS_SETTING(get_pcs8g_pcs_bypass_setting, PCS8G_PCS_BYPASS)
PCS_SETTING(get_pcs8g_rx_wa_boundary_lock_ctrl_setting, PCS8G_RX_WA_BOUNDARY_LOCK_CTRL)
PCS_SETTING(get_pcs8g_rx_runlength_check_setting, PCS8G_RX_RUNLENGTH_CHECK)
PCS_SETTING(get_pcs8g_rx_deskew_setting, PCS8G_RX_DESKEW)
PCS_SETTING(get_pcs8g_rx_rate_match_setting, PCS8G_RX_RATE_MATCH)
PCS_SETTING(get_pcs8g_rx_8b10b_decoder_setting, PCS8G_RX_8B10B_DECODER)
PCS_SETTING(get_pcs8g_rx_byte_deserializer_setting, PCS8G_RX_BYTE_DESERIALIZER)
PCS_SETTING(get_pcs8g_rx_byte_order_setting, PCS8G_RX_BYTE_ORDER)
PCS_SETTING(get_pcs8g_phase_compensation_fifo_setting, PCS8G_PHASE_COMPENSATION_FIFO)
PCS_SETTING(get_pcs8g_tx_byte_serializer_setting, PCS8G_TX_BYTE_SERIALIZER)
PCS_SETTING(get_pcs8g_tx_8b10b_encoder_setting, PCS8G_TX_8B10B_ENCODER)
PCS_SETTING(get_pcs8g_tx_bitslip_setting, PCS8G_TX_BITSLIP)
PCS_SETTING(get_pcs8g_tx_ctrl_plane_bonding_consumption_setting,
            PCS8G_TX_CTRL_PLANE_BONDING_CONSUMPTION)
PCS_SETTING(get_pcs10g_tx_ctrl_plane_bonding_setting, PCS10G_TX_CTRL_PLANE_BONDING)
PCS_SETTING(get_pcs10g_tx_wr_clk_sel_setting, PCS10G_TX_WR_CLK_SEL)
PCS_SETTING(get_pcs10g_tx_gb_idwidth_setting, PCS10G_TX_GB_IDWIDTH)
PCS_SETTING(get_pcs10g_tx_gb_odwidth_setting, PCS10G_TX_GB_ODWIDTH)
PCS_SETTING(get_pcs10g_tx_txfifo_mode_setting, PCS10G_TX_TXFIFO_MODE)
PCS_SETTING(get_pcs10g_tx_frmgen_bypass_setting, PCS10G_TX_FRMGEN_BYPASS)
PCS_SETTING(get_pcs10g_tx_frmgen_mfrm_length_setting, PCS10G_TX_FRMGEN_MFRM_LENGTH)
PCS_SETTING(get_pcs10g_tx_crcgen_bypass_setting, PCS10G_TX_CRCGEN_BYPASS)
PCS_SETTING(get_pcs10g_tx_enc_64b66b_txsm_bypass_setting, PCS10G_TX_ENC_64B66B_TXSM_BYPASS)
PCS_SETTING(get_pcs10g_tx_scrm_bypass_setting, PCS10G_TX_SCRM_BYPASS)
PCS_SETTING(get_pcs10g_tx_scrm_seed_setting, PCS10G_TX_SCRM_SEED)
PCS_SETTING(get_pcs10g_tx_scrm_mode_setting, PCS10G_TX_SCRM_MODE)

#undef PCS_SETTING
