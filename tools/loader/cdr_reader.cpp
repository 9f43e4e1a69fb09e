// Reads the clock and data recovery members of docs/design-format.md: the
// clock periods of a transceiver atom (`atoms[].cdr`) and the texts shown for
// the channels' common-mode voltages (`cdr_true_vcm`), which the compiler
// utility answers from (host/cut_cdr.h).
#include "tools/loader/design_reader.h"

#include <limits>

namespace design_loader
{

// Returns a period in picoseconds, from 1 up to the largest int. The value is held in 64 bits
// until the range check is done, so the cast cannot change it: 2147483648 is reported through fail
// instead of wrapping. The lower bound matters to build_cdr, which takes 0 to mean that no period
// was given.
int DESIGN_READER::cdr_period_of(const JSON &value, const JSON_PATH &path) const
{
    const int64_t period = int_of<int64_t>(value, path);
    const int64_t highest = std::numeric_limits<int>::max();
    if (period < 1 || period > highest)
        fail(path, "a clock period of " + std::to_string(period) + " ps is out of range " +
                       range_text(1, highest));
    return static_cast<int>(period);
}

void DESIGN_READER::parse_cdr(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"cruclk_period", "serclk_period", "clkout_period", "coreclk_period",
                   "output_period", "output_periods"});
    // Set before any period is looked up, so an empty object still marks the member as present.
    m_atom.cdr_present = true;
    // The enum values double as indexes into periods, so they must run from 0 without gaps. A
    // member that is absent leaves its slot untouched.
    for (int i = 0; i < CUT_CDR_PERIOD_COUNT; ++i)
    {
        const char *member = CUT_CDR_UTIL::period_member_name(static_cast<CUT_CDR_PERIOD_ENUM>(i));
        if (const JSON_REF period = find(object, member))
            m_atom.cdr.periods[i] = cdr_period_of(*period, JSON_PATH(path, member));
    }
    if (const JSON_REF ports = find(object, "output_periods"))
    {
        const JSON_PATH ports_path(path, "output_periods");
        for (const auto &entry : object_of(*ports, ports_path))
        {
            const JSON_PATH port_path(ports_path, entry.first);
            // The key itself names the port, so ports may be sparse and need no order.
            const int port = key_number(entry.first, port_path);
            m_atom.cdr.output_periods[port] = cdr_period_of(entry.second, port_path);
        }
    }
}

// Hands the periods that parse_cdr stored in m_atom to the builder, so it has to run after parsing
// and once m_atom.id is set.
void DESIGN_READER::build_cdr()
{
    for (int i = 0; i < CUT_CDR_PERIOD_COUNT; ++i)
        if (m_atom.cdr.periods[i] != 0)
            m_builder.cdr_period(m_atom.id, static_cast<CUT_CDR_PERIOD_ENUM>(i),
                                 m_atom.cdr.periods[i]);
    for (const auto &period : m_atom.cdr.output_periods)
        m_builder.cdr_output_period(m_atom.id, period.first, period.second);
}

void DESIGN_READER::read_cdr_true_vcm(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"rx", "tx"});
    // Either direction may be left out.
    for (const char *direction : {"rx", "tx"})
    {
        const JSON_REF texts = find(object, direction);
        if (!texts)
            continue;
        const JSON_PATH texts_path(path, direction);
        for (const auto &entry : object_of(*texts, texts_path))
        {
            const JSON_PATH text_path(texts_path, entry.first);
            const std::string shown(text_of(entry.second, text_path));
            // An empty cell would end its row of the turned detail tables.
            if (shown.empty())
                fail(text_path, "the text shown for a common-mode voltage must not be empty");
            // The voltage key is passed on as text, without being parsed as a number.
            const std::string vcm(entry.first);
            // The first letter is enough to tell the two directions apart.
            if (direction[0] == 'r')
                m_builder.rx_true_vcm(vcm, shown);
            else
                m_builder.tx_true_vcm(vcm, shown);
        }
    }
}
} // namespace design_loader
