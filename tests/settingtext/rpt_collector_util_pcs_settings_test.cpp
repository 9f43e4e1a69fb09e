// PCS setting texts: each member shows one enumeration attribute of an 8G or
// 10G receiver or transmitter PCS by the user text of its enumeration type.
// One table lists every member with its kinds (in the order they are
// tested), attributes and enumeration types; the tests walk it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/cga.h"
#include "host/design_builder.h"
#include "settingtext/rpt_collector_util.h"

namespace
{
// The text is passed by reference and is both input and output: a member may leave the caller's
// content in place, so the tests fill it before calling.
typedef void (*SETTING_TEXT)(const CDB_ATOM_NODE *atom, std::string &text);

// One way a member can serve an atom: if the atom is of this kind, the attribute is read and its
// value shown through the enumeration type.
struct BRANCH
{
    const char *kind;
    int attribute;
    // The identifier as spelled in the table, needed to build the query text that an internal
    // error reports.
    const char *attribute_name;
    // Kept as a separate column because it cannot be derived from the attribute in every row: the
    // gearbox input and output widths are two attributes with a single type.
    const char *enum_type;
};

// One row of the table the tests walk. A new setting member is covered by the tests once it has a
// row here, without a test of its own.
struct MEMBER
{
    const char *name;
    SETTING_TEXT member;
    // The order carries meaning: the first branch whose kind fits the atom wins, and the position
    // also determines the value the tests give the attribute.
    std::vector<BRANCH> branches;
    bool unserved_leaves_text; // else the text becomes "N/A"
};

// The # operator takes the argument as written, without expanding it, so attribute_name is the
// identifier itself while the attribute field gets its value. Writing the name once keeps the two
// from drifting apart.
#define BRANCH_OF(kind, attribute, enum_type)                                                      \
    BRANCH                                                                                         \
    {                                                                                              \
        kind, attribute, #attribute, enum_type                                                     \
    }
// The branches come in as variable arguments, since a member has one, two or four of them. The
// closing false selects the "N/A" behaviour, and a row that differs has to change the field
// afterwards.
#define MEMBER_OF(member, ...)                                                                     \
    MEMBER                                                                                         \
    {                                                                                              \
#member, &RPT_COLLECTOR_UTIL::member, {__VA_ARGS__ }, false                                \
    }

const char *const RX8 = "hssi_8g_rx_pcs";
const char *const TX8 = "hssi_8g_tx_pcs";
const char *const RX10 = "hssi_10g_rx_pcs";
const char *const TX10 = "hssi_10g_tx_pcs";
// Used to give an atom the kinds that a member does not serve. A PCS kind added to the table above
// should be listed here too, or the test for unserved kinds will not try it.
const char *const PCS_KINDS[] = {RX8, TX8, RX10, TX10};

// Most members have a single branch. The HIP mode, PCS bypass and phase compensation FIFO members
// have an 8G receiver and an 8G transmitter branch, and the protocol member has four.
std::vector<MEMBER> members()
{
    // The receivers come before the transmitters here, so an atom that is both a 10G receiver and
    // an 8G transmitter shows the 10G receiver's protocol. Sorting these branches by data rate
    // would change what the tests expect.
    MEMBER protocol = MEMBER_OF(
        get_pcs_protocol_setting,
        BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE, "CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM"),
        BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE,
                  "CDB_HD_PCS10G_RX_CHNL_PROT_MODE_ENUM"),
        BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE, "CDB_HD_PCS8G_DIGI_TX_PROT_MODE_ENUM"),
        BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE,
                  "CDB_HD_PCS10G_TX_CHNL_PROT_MODE_ENUM"));
    // The macro sets this to false, so it is changed here, before the row is copied into the list.
    // It is the one member that keeps the caller's text when it does not serve the atom.
    protocol.unserved_leaves_text = true;
    // Attribute and enumeration type must match the direction and data rate of the kind beside
    // them. Outside the gearbox widths the type repeats the attribute's name between CDB_ and
    // _ENUM, which helps when checking a new row.
    return {
        protocol,
        MEMBER_OF(get_pcs10g_rx_gb_idwidth_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH,
                            "CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM")),
        MEMBER_OF(get_pcs10g_rx_gb_odwidth_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH,
                            "CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM")),
        MEMBER_OF(get_pcs10g_rx_lpbk_mode_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE,
                            "CDB_HD_PCS10G_RX_CHNL_LPBK_MODE_ENUM")),
        MEMBER_OF(get_pcs10g_rx_descrm_bypass_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS,
                            "CDB_HD_PCS10G_RX_CHNL_DESCRM_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_rx_descrm_mode_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE,
                            "CDB_HD_PCS10G_RX_CHNL_DESCRM_MODE_ENUM")),
        MEMBER_OF(get_pcs10g_rx_frmsync_bypass_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS,
                            "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_rx_frmsync_mfrm_length_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH,
                            "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH_ENUM")),
        MEMBER_OF(get_pcs10g_rx_dec_64b66b_rxsm_bypass_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS,
                            "CDB_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_rx_sm_bypass_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS,
                            "CDB_HD_PCS10G_RX_CHNL_RX_SM_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_rx_crcchk_bypass_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS,
                            "CDB_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_rx_rxfifo_mode_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE,
                            "CDB_HD_PCS10G_RX_CHNL_RXFIFO_MODE_ENUM")),
        MEMBER_OF(get_pcs10g_rx_master_clk_sel_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL,
                            "CDB_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL_ENUM")),
        MEMBER_OF(get_pcs10g_rx_rd_clk_sel_setting,
                  BRANCH_OF(RX10, CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL,
                            "CDB_HD_PCS10G_RX_CHNL_RD_CLK_SEL_ENUM")),
        MEMBER_OF(get_pcs8g_hip_mode_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE,
                            "CDB_HD_PCS8G_DIGI_RX_HIP_MODE_ENUM"),
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_HIP_MODE,
                            "CDB_HD_PCS8G_DIGI_TX_HIP_MODE_ENUM")),
        MEMBER_OF(get_pcs8g_pcs_bypass_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS,
                            "CDB_HD_PCS8G_DIGI_RX_PCS_BYPASS_ENUM"),
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_BYPASS,
                            "CDB_HD_PCS8G_DIGI_TX_PCS_BYPASS_ENUM")),
        MEMBER_OF(get_pcs8g_rx_wa_boundary_lock_ctrl_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL,
                            "CDB_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL_ENUM")),
        MEMBER_OF(get_pcs8g_rx_runlength_check_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK,
                            "CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK_ENUM")),
        MEMBER_OF(get_pcs8g_rx_deskew_setting, BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW,
                                                         "CDB_HD_PCS8G_DIGI_RX_DESKEW_ENUM")),
        MEMBER_OF(get_pcs8g_rx_rate_match_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH,
                            "CDB_HD_PCS8G_DIGI_RX_RATE_MATCH_ENUM")),
        MEMBER_OF(get_pcs8g_rx_8b10b_decoder_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER,
                            "CDB_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER_ENUM")),
        MEMBER_OF(get_pcs8g_rx_byte_deserializer_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER,
                            "CDB_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER_ENUM")),
        MEMBER_OF(get_pcs8g_rx_byte_order_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER,
                            "CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER_ENUM")),
        MEMBER_OF(get_pcs8g_phase_compensation_fifo_setting,
                  BRANCH_OF(RX8, CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO,
                            "CDB_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO_ENUM"),
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO,
                            "CDB_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO_ENUM")),
        MEMBER_OF(get_pcs8g_tx_byte_serializer_setting,
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER,
                            "CDB_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER_ENUM")),
        MEMBER_OF(get_pcs8g_tx_8b10b_encoder_setting,
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER,
                            "CDB_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER_ENUM")),
        MEMBER_OF(get_pcs8g_tx_bitslip_setting, BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP,
                                                          "CDB_HD_PCS8G_DIGI_TX_TX_BITSLIP_ENUM")),
        MEMBER_OF(get_pcs8g_tx_ctrl_plane_bonding_consumption_setting,
                  BRANCH_OF(TX8, CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION,
                            "CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION_ENUM")),
        MEMBER_OF(get_pcs10g_tx_ctrl_plane_bonding_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING,
                            "CDB_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING_ENUM")),
        MEMBER_OF(get_pcs10g_tx_wr_clk_sel_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL,
                            "CDB_HD_PCS10G_TX_CHNL_WR_CLK_SEL_ENUM")),
        MEMBER_OF(get_pcs10g_tx_gb_idwidth_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH,
                            "CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM")),
        MEMBER_OF(get_pcs10g_tx_gb_odwidth_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH,
                            "CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM")),
        MEMBER_OF(get_pcs10g_tx_txfifo_mode_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE,
                            "CDB_HD_PCS10G_TX_CHNL_TXFIFO_MODE_ENUM")),
        MEMBER_OF(get_pcs10g_tx_frmgen_bypass_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS,
                            "CDB_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_tx_frmgen_mfrm_length_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH,
                            "CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH_ENUM")),
        MEMBER_OF(get_pcs10g_tx_crcgen_bypass_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS,
                            "CDB_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_tx_enc_64b66b_txsm_bypass_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS,
                            "CDB_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_tx_scrm_bypass_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS,
                            "CDB_HD_PCS10G_TX_CHNL_SCRM_BYPASS_ENUM")),
        MEMBER_OF(get_pcs10g_tx_scrm_seed_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED,
                            "CDB_HD_PCS10G_TX_CHNL_SCRM_SEED_ENUM")),
        MEMBER_OF(get_pcs10g_tx_scrm_mode_setting,
                  BRANCH_OF(TX10, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE,
                            "CDB_HD_PCS10G_TX_CHNL_SCRM_MODE_ENUM")),
    };
}

#undef BRANCH_OF
#undef MEMBER_OF

// The designs of these tests hold at most one atom, so a single id is enough; kinds and attributes
// are what vary.
constexpr uint32_t ATOM = 1;

// The value a branch's attribute holds (distinct per branch of a member),
// and the user text the test gives it in the branch's enumeration.
int value_of(size_t branch)
{
    // The four protocol branches get 3, 4, 5 and 6, so a member that reads the attribute of
    // another branch ends up with another number.
    return 3 + static_cast<int>(branch);
}
std::string user_text(const BRANCH &branch, int value)
{
    // The type is part of the text, for example "CDB_HD_PCS8G_DIGI_RX_HIP_MODE_ENUM value 3". A
    // right value looked up in the wrong enumeration therefore does not pass as correct.
    return std::string(branch.enum_type) + " value " + std::to_string(value);
}

// Sets the branch's attribute on the atom, its enumeration's user text, and
// another text for the value of the attribute itself, which no member shows.
void give_attribute(DESIGN_BUILDER &design, const BRANCH &branch, int value)
{
    design.attribute(ATOM, HOST_ATTR_ENUM, branch.attribute, value);
    design.enum_text(branch.enum_type, value, user_text(branch, value));
    // With this second entry, a member that went by the attribute's own enumeration would return
    // "attribute text", a clear mismatch instead of a failed lookup.
    design.enum_text("cga_enum." + std::to_string(branch.attribute), value, "attribute text");
}

std::string failed_query_text(const BRANCH &branch)
{
    // The result for the first branch of the protocol member is
    // "cga_current_interface()->get_enum_data(atom, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE,
    // &enum_value)". The variable name enum_value is the same for every member, so the tests fail
    // if one member names it differently.
    return std::string("cga_current_interface()->get_enum_data(atom, ") + branch.attribute_name +
           ", &enum_value)";
}

// Taking the earlier text as a parameter lets a test see whether the member replaced it or left it
// alone, which an initially empty string could not show in the second case.
std::string call(const MEMBER &member, const CDB_ATOM_NODE &atom, const std::string &before)
{
    std::string text = before;
    member.member(&atom, text);
    return text;
}
} // namespace

// Each branch is tried alone, on an atom of just its kind. This shows that later branches are
// reachable, while the order between branches is left to a later test.
TEST(PcsSettingTexts, AServedAtomShowsTheUserTextOfItsAttributeInTheBranchEnumeration)
{
    for (const MEMBER &member : members())
        for (size_t b = 0; b < member.branches.size(); ++b)
        {
            const BRANCH &branch = member.branches[b];
            SCOPED_TRACE(std::string(member.name) + " / " + branch.kind);
            // A design per branch keeps the kinds and attributes of the previous branch away,
            // which could otherwise satisfy an earlier branch of the same member.
            DESIGN_BUILDER design;
            design.atom(ATOM, 0, {branch.kind});
            give_attribute(design, branch, value_of(b));
            // Starting from "before" makes a member that does nothing fail, even one that is
            // allowed to leave the text alone for other atoms.
            EXPECT_EQ(call(member, design.find_atom(ATOM), "before"),
                      user_text(branch, value_of(b)));
        }
}

// Being served depends on the atom's kind and not on whether the attribute happens to be there, so
// the atom is given the attributes and still has to be turned down.
TEST(PcsSettingTexts, AnAtomOfNoServedKindGetsNotApplicableButTheProtocolTextIsLeftAlone)
{
    for (const MEMBER &member : members())
    {
        SCOPED_TRACE(member.name);
        const std::string unserved = member.unserved_leaves_text ? "caller's text" : "N/A";

        // An RX deserializer, also holding every attribute the member reads.
        DESIGN_BUILDER design;
        design.atom(ATOM, 0, {"hssi_pma_rx_deser"});
        // Holds strings rather than pointers, so that the lookup below compares the characters of
        // the kind names and not their addresses.
        std::set<std::string> served;
        for (size_t b = 0; b < member.branches.size(); ++b)
        {
            // Without these values a member that ignored the kind would stop with an internal
            // error; with them it would return a plausible user text, and the comparison names the
            // mistake directly.
            give_attribute(design, member.branches[b], value_of(b));
            served.insert(member.branches[b].kind);
        }
        EXPECT_EQ(call(member, design.find_atom(ATOM), "caller's text"), unserved);

        // The same atom, now also of every PCS kind the member does not serve.
        for (const char *kind : PCS_KINDS)
            if (!served.count(kind))
                design.kind(ATOM, kind);
        // A member with one branch has by now gained three foreign PCS kinds, and an 8G member
        // with two branches has gained both 10G kinds. The protocol member serves all four, so its
        // atom is unchanged and the check gives the same result again.
        EXPECT_EQ(call(member, design.find_atom(ATOM), "caller's text"), unserved);
    }
}

// A missing atom is taken as an atom of no served kind.
TEST(PcsSettingTexts, AMissingAtomIsAnAtomOfNoServedKind)
{
    DESIGN_BUILDER design;
    for (const MEMBER &member : members())
    {
        SCOPED_TRACE(member.name);
        std::string text = "caller's text";
        // The pointer is null, so a member has to deal with that before it asks for the kind. The
        // outcome is the same as for an unserved atom: "N/A", or the untouched text for the
        // protocol member.
        member.member(nullptr, text);
        EXPECT_EQ(text, member.unserved_leaves_text ? "caller's text" : "N/A");
    }
}

// Once the kind fits, an absent attribute is an error and does not fall back to "N/A". The two
// outcomes must stay apart, as "N/A" means that the setting does not exist for this kind of atom.
TEST(PcsSettingTexts, AServedAtomWithoutTheAttributeIsAnInternalErrorNamingTheQuery)
{
    for (const MEMBER &member : members())
        for (const BRANCH &branch : member.branches)
        {
            SCOPED_TRACE(std::string(member.name) + " / " + branch.kind);
            DESIGN_BUILDER design;
            // The atom gets the kind of this branch and no other, so the query expected to fail is
            // the one of this branch, also for the later branches of the protocol member.
            design.atom(ATOM, 0, {branch.kind});
            std::string text;
            EXPECT_EQ(internal_error_text([&] { member.member(&design.find_atom(ATOM), text); }),
                      failed_query_text(branch));
        }
}

// An atom of several served kinds takes the first branch of the member's
// order: 8G RX before 8G TX; for the protocol 8G RX, 10G RX, 8G TX, 10G TX.
TEST(PcsSettingTexts, AnAtomOfSeveralServedKindsTakesTheEarlierBranch)
{
    // The inner loop drops one leading branch at a time. For the protocol it runs three times,
    // with four, three and two kinds on the atom, and expects the values 3, 4 and 5 in turn. A
    // member with one branch has nothing to compare and skips the loop.
    for (const MEMBER &member : members())
        for (size_t first = 0; first + 1 < member.branches.size(); ++first)
        {
            SCOPED_TRACE(std::string(member.name) + " from " + member.branches[first].kind);
            DESIGN_BUILDER design;
            // The atom starts without a kind; the loop below adds the kinds from first onwards,
            // leaving out the earlier ones, which would win.
            design.atom(ATOM, 0);
            for (size_t b = first; b < member.branches.size(); ++b)
            {
                design.kind(ATOM, member.branches[b].kind);
                // The later branches get full attributes and texts as well, so choosing one of
                // them gives a valid but different text and not an error.
                give_attribute(design, member.branches[b], value_of(b));
            }
            // The text names the enumeration and the value of the winning branch, so a failure
            // message also tells which branch was taken instead.
            EXPECT_EQ(call(member, design.find_atom(ATOM), ""),
                      user_text(member.branches[first], value_of(first)));
        }
}

TEST(PcsSettingTexts, TheGearboxWidthsOfOneReceiverShowTwoAttributesThroughOneEnumeration)
{
    DESIGN_BUILDER design;
    // One atom of both kinds lets the four members run on the same data, so nothing but the member
    // called decides which attribute is read.
    design.atom(ATOM, 0, {"hssi_10g_rx_pcs", "hssi_10g_tx_pcs"});
    // The values are crossed: the receiver has 2 in and 5 out, the transmitter 5 in and 2 out.
    // Mixing up input and output, or receiver and transmitter, changes the text in either case.
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH, 2);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH, 5);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH, 5);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH, 2);
    design.enum_text("CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", 2, "width_40");
    design.enum_text("CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", 5, "width_66");
    // The transmitter texts carry a prefix because both enumerations use the values 2 and 5;
    // without it, a lookup in the receiver's type would look right.
    design.enum_text("CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM", 2, "tx width_40");
    design.enum_text("CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM", 5, "tx width_66");
    const CDB_ATOM_NODE *atom = &design.find_atom(ATOM);

    // The same string is used for the four calls, so each result also depends on the previous text
    // being replaced.
    std::string text;
    RPT_COLLECTOR_UTIL::get_pcs10g_rx_gb_idwidth_setting(atom, text);
    EXPECT_EQ(text, "width_40");
    RPT_COLLECTOR_UTIL::get_pcs10g_rx_gb_odwidth_setting(atom, text);
    EXPECT_EQ(text, "width_66");
    RPT_COLLECTOR_UTIL::get_pcs10g_tx_gb_idwidth_setting(atom, text);
    EXPECT_EQ(text, "tx width_66");
    RPT_COLLECTOR_UTIL::get_pcs10g_tx_gb_odwidth_setting(atom, text);
    EXPECT_EQ(text, "tx width_40");
}

// The member always replaces the text, never appends to it.
TEST(PcsSettingTexts, TheTextIsReplacedNotAppendedTo)
{
    DESIGN_BUILDER design;
    design.atom(ATOM, 0, {"hssi_8g_rx_pcs"});
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE, 1);
    design.enum_text("CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 1, "gige");
    std::string text = "earlier text";
    RPT_COLLECTOR_UTIL::get_pcs_protocol_setting(&design.find_atom(ATOM), text);
    EXPECT_EQ(text, "gige");
    // The atom is an 8G receiver, so this 10G member does not serve it. The "gige" left by the
    // call before has to give way to "N/A", which covers replacement on the unserved path as well
    // as on the served one.
    RPT_COLLECTOR_UTIL::get_pcs10g_rx_rxfifo_mode_setting(&design.find_atom(ATOM), text);
    EXPECT_EQ(text, "N/A");
}
