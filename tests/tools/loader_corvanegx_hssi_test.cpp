// Tests of the design file's Corvane GX family views: the receiver,
// transmitter and calibration-block members reach the views' answers (and
// the defaults of an atom of the kind without its member), the mask-level
// PLL view answers the PLL record's periods; bad values are refused with
// their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "tests/support/design_load_error.h"

namespace
{
// The document name used for loading and expected again in the error checks.
const char *const LABEL = "gx.json";

// Receiver 1 with every member, given before its kinds; receiver 2 without
// the member; transmitter 3, calibration block 4, PLL 5 with one period.
const char *const GX_DESIGN = R"({
  "format": "panelworks-design/1",
  "atoms": [
    {"id": 1, "type": 401, "name": "rx",
     "hssi_rx": {"rx_pll_predivider": true, "run_length_enabled": true, "use_8b10b": true,
                 "rate_match_fifo": true, "align_pattern_given": true,
                 "equalizer_as_signal": true, "dc_coupling": true,
                 "signal_loss_threshold": 590, "clock_period": 2147483647,
                 "channel_width": 20, "channel_number": -3, "run_length": 40,
                 "rx_pll_multiplier": 25, "equalizer_setting": 45, "rx_pll_bandwidth": 3,
                 "rate_match_fifo_mode": 1, "synchronization_mode": 2,
                 "align_pattern": "K28.5"},
     "kinds": ["hssi_rx"]},
    {"id": 2, "type": 401, "kinds": ["hssi_rx"]},
    {"id": 3, "type": 402, "kinds": ["hssi_tx"],
     "hssi_tx": {"use_8b10b": true, "vod_as_signal": true, "preemphasis_as_signal": true,
                 "output_drive": 800, "preemphasis_setting": 15, "channel_width": 16,
                 "channel_number": 7, "transmit_protocol": 2}},
    {"id": 4, "type": 403, "kinds": ["cdr_xgm"],
     "cdr_xgm": {"continuous_calibration": true, "ppm_selection": -2147483648}},
    {"id": 5, "type": 262, "kinds": ["pll"],
     "pll": {"output_clocks": [{"port": 22, "index": 1, "period": 1250}]}}
  ]
})";
} // namespace

TEST(LoaderCorvaneGxViews, ViewsAnswerWhatTheDesignGives)
{
    DESIGN_BUILDER builder;
    // Receiver 1 gives its settings ahead of its kinds, and a view without its kind is an error,
    // so this load succeeds only if the kind is checked once the atom's members are known, not in
    // the order they are written.
    load_design_text(GX_DESIGN, LABEL, builder);
    const CDB_ATOM_NETLIST &netlist = builder.netlist();

    const CDB_ATOM_HSSI_RX *rx = netlist.find_atom(1)->get_hssi_rx_data();
    // A fatal check, because the lines after it use the pointer. The other views and the PLL below
    // are guarded in the same way.
    ASSERT_NE(rx, nullptr);
    // The view leads back to the atom it was taken from.
    EXPECT_EQ(rx->get_atom(), netlist.find_atom(1));
    EXPECT_TRUE(rx->get_rx_pll_predivider());
    EXPECT_TRUE(rx->get_run_length_enabled());
    EXPECT_TRUE(rx->get_use_8b10b());
    EXPECT_TRUE(rx->get_rate_match_fifo());
    EXPECT_TRUE(rx->get_align_pattern_given());
    EXPECT_TRUE(rx->get_equalizer_as_signal());
    EXPECT_TRUE(rx->get_dc_coupling());
    EXPECT_EQ(rx->get_signal_loss_threshold(), 590);
    // The largest 32-bit signed value, which must arrive without being cut or changed.
    EXPECT_EQ(rx->get_clock_period(), 2147483647);
    EXPECT_EQ(rx->get_channel_width(), 20);
    // A negative number is kept as given: the loader checks these settings against the 32-bit
    // range and does not insist on a positive channel.
    EXPECT_EQ(rx->get_channel_number(), -3);
    EXPECT_EQ(rx->get_run_length(), 40);
    EXPECT_EQ(rx->get_rx_pll_multiplier(), 25);
    EXPECT_EQ(rx->get_equalizer_setting(), 45);
    EXPECT_EQ(rx->get_rx_pll_bandwidth(), 3);
    EXPECT_EQ(rx->get_rate_match_fifo_mode(), 1);
    EXPECT_EQ(rx->get_synchronization_mode(), 2);
    EXPECT_EQ(rx->get_align_pattern(), "K28.5");
    // Asking an atom for a view of another kind gives null and not a view filled with defaults, so
    // callers can use the answer to tell the kinds apart.
    EXPECT_EQ(netlist.find_atom(1)->get_hssi_tx_data(), nullptr);

    // An atom of the kind has its view; without the member, the defaults.
    const CDB_ATOM_HSSI_RX *plain = netlist.find_atom(2)->get_hssi_rx_data();
    // The view depends on the kind alone; the settings in the design only fill it.
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->get_align_pattern_given());
    // A setting that was not given reads as 0, the same as one given as 0, so the answer alone
    // cannot tell the two apart.
    EXPECT_EQ(plain->get_clock_period(), 0);
    EXPECT_EQ(plain->get_signal_loss_threshold(), 0);
    EXPECT_EQ(plain->get_align_pattern(), "");

    const CDB_ATOM_HSSI_TX *tx = netlist.find_atom(3)->get_hssi_tx_data();
    ASSERT_NE(tx, nullptr);
    // The transmitter shares some setting names with the receiver, such as use_8b10b and
    // channel_width, but has its own values: the width is 16 here and 20 for receiver 1.
    EXPECT_TRUE(tx->get_use_8b10b());
    EXPECT_TRUE(tx->get_vod_as_signal());
    EXPECT_TRUE(tx->get_preemphasis_as_signal());
    EXPECT_EQ(tx->get_output_drive(), 800);
    EXPECT_EQ(tx->get_preemphasis_setting(), 15);
    EXPECT_EQ(tx->get_channel_width(), 16);
    EXPECT_EQ(tx->get_channel_number(), 7);
    EXPECT_EQ(tx->get_transmit_protocol(), 2);
    EXPECT_EQ(netlist.find_atom(3)->get_hssi_rx_data(), nullptr);

    const CDB_ATOM_CDR_XGM *block = netlist.find_atom(4)->get_cdr_xgm_data();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->get_continuous_calibration());
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // putting a minus sign in front of that literal would give a value of a wider type.
    EXPECT_EQ(block->get_ppm_selection(), -2147483647 - 1);
    EXPECT_EQ(netlist.find_atom(3)->get_cdr_xgm_data(), nullptr);

    // The PLL view answers the PLL record's periods; other atoms have none.
    const CDB_ATOM_MSK_PLL *pll = netlist.find_atom(5)->dynamic_cast_to_CDB_ATOM_MSK_PLL();
    ASSERT_NE(pll, nullptr);
    // The period is found by port and index together, as given in the output_clocks entry of the
    // pll member.
    EXPECT_EQ(pll->get_real_output_clock_period(22, 1), 1250);
    // Only index 1 of port 22 was given, so index 0 has no period and answers 0.
    EXPECT_EQ(pll->get_real_output_clock_period(22, 0), 0);
    // An atom of another kind gives null from the cast, so the result has to be tested before use.
    EXPECT_EQ(netlist.find_atom(4)->dynamic_cast_to_CDB_ATOM_MSK_PLL(), nullptr);
}

TEST(LoaderCorvaneGxViews, BuilderRefusesAViewWithoutItsKind)
{
    DESIGN_BUILDER builder;
    // The atom has the transmitter kind only, so one of the three views below fits it and two do
    // not.
    builder.atom(1, 401, {"hssi_tx"});
    EXPECT_THROW(builder.hssi_rx(1, CDB_HSSI_RX_SETTINGS()), DESIGN_BUILDER_ERROR);
    EXPECT_THROW(builder.cdr_xgm(1, CDB_CDR_XGM_SETTINGS()), DESIGN_BUILDER_ERROR);
    // The settings are defaults here as in the refused calls, which shows that those were refused
    // for the missing kind and not for what the settings contained.
    EXPECT_NO_THROW(builder.hssi_tx(1, CDB_HSSI_TX_SETTINGS()));
}

namespace
{
// One refused document with the place and the message expected for it.
struct BAD_GX_DATA
{
    const char *name;
    // Holds the complete document, already wrapped by atom_with(), so the test passes it on
    // unchanged.
    std::string text;
    const char *place;
    std::string message; // the whole message
};

// The members are inserted as they stand, so each case names its own kinds or leaves them out. The
// type stays 401 throughout, even for transmitter and calibration kinds: these cases turn on the
// list of kinds, not on the type.
std::string atom_with(const std::string &members)
{
    return design_document(R"("atoms": [{"id": 1, "type": 401, )" + members + "}]");
}

std::vector<BAD_GX_DATA> bad_gx_data()
{
    // An empty hssi_tx object is refused as well, so the presence of the member is what needs the
    // kind. Each view knows only its own settings: output_drive belongs to the transmitter and is
    // unknown in a receiver. 2147483648 and -2147483649 each lie one step outside the 32-bit
    // range. A pattern given both as an attribute and in the view is refused at the view's member,
    // so neither silently wins over the other.
    return {
        {"ReceiverViewWithoutItsKind",
         atom_with(R"("kinds": ["hssi_tx"], "hssi_rx": {"channel_width": 8})"), "/atoms/0/hssi_rx",
         "a receiver view (hssi_rx) needs the atom kind hssi_rx"},
        {"TransmitterViewWithoutKinds", atom_with(R"("hssi_tx": {})"), "/atoms/0/hssi_tx",
         "a transmitter view (hssi_tx) needs the atom kind hssi_tx"},
        {"CalibrationViewWithoutItsKind",
         atom_with(R"("kinds": ["pin"], "cdr_xgm": {"ppm_selection": 1})"), "/atoms/0/cdr_xgm",
         "a calibration-block view (cdr_xgm) needs the atom kind cdr_xgm"},
        {"UnknownReceiverSetting",
         atom_with(R"("kinds": ["hssi_rx"], "hssi_rx": {"output_drive": 450})"),
         "/atoms/0/hssi_rx/output_drive", "unknown member"},
        {"UnknownTransmitterSetting",
         atom_with(R"("kinds": ["hssi_tx"], "hssi_tx": {"align_pattern": "K28.5"})"),
         "/atoms/0/hssi_tx/align_pattern", "unknown member"},
        {"UnknownCalibrationSetting",
         atom_with(R"("kinds": ["cdr_xgm"], "cdr_xgm": {"continuous": true})"),
         "/atoms/0/cdr_xgm/continuous", "unknown member"},
        {"FlagNotABool", atom_with(R"("kinds": ["hssi_rx"], "hssi_rx": {"use_8b10b": 1})"),
         "/atoms/0/hssi_rx/use_8b10b", "expected true or false, found the integer 1"},
        {"NumberBeyond32Bits",
         atom_with(R"("kinds": ["hssi_rx"], "hssi_rx": {"clock_period": 2147483648})"),
         "/atoms/0/hssi_rx/clock_period", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"NumberBelow32Bits",
         atom_with(R"("kinds": ["hssi_tx"], "hssi_tx": {"output_drive": -2147483649})"),
         "/atoms/0/hssi_tx/output_drive",
         "-2147483649 is out of range (-2147483648 to 2147483647)"},
        {"NumberAsText", atom_with(R"("kinds": ["cdr_xgm"], "cdr_xgm": {"ppm_selection": "3"})"),
         "/atoms/0/cdr_xgm/ppm_selection", "expected an integer, found a text"},
        {"PatternNotAText", atom_with(R"("kinds": ["hssi_rx"], "hssi_rx": {"align_pattern": 5})"),
         "/atoms/0/hssi_rx/align_pattern", "expected a text, found the integer 5"},
        {"ViewNotAnObject", atom_with(R"("kinds": ["hssi_rx"], "hssi_rx": 8)"), "/atoms/0/hssi_rx",
         "expected an object, found the integer 8"},
        {"PatternGivenTwice", atom_with(R"("kinds": ["hssi_rx"],
                      "attributes": {"string": {"CGA_STRING_ALIGN_PATTERN": "K28.5"}},
                      "hssi_rx": {"align_pattern": "K28.7"})"),
         "/atoms/0/hssi_rx/align_pattern",
         "the alignment pattern is also given as the string attribute CGA_STRING_ALIGN_PATTERN"},
    };
}
} // namespace

TEST(LoaderCorvaneGxViews, BadValuesAreRefusedWithTheirPlace)
{
    for (const BAD_GX_DATA &bad : bad_gx_data())
    {
        // Names the case in a failure message, as all of them share the check below.
        SCOPED_TRACE(bad.name);
        // Each document is loaded on its own, so every case has to fail at its own place.
        expect_load_error(bad.text, LABEL, bad.place, bad.message);
    }
}
