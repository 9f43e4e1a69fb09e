/*
 * Builds small transceiver designs and runs report columns over their atoms for the setting-text
 * tests. The add functions create atoms and wire their ports, and ATTRIBUTE_SETTER writes
 * attributes while holding one back, so that a column's read of it fails. SKIP_DESIGN joins such a
 * setter to its own design and two capability records. The run functions then call columns and
 * hand back their cells, headers or the failed condition. Columns that need a capability record
 * first pass through with_info, which gives them the common call shape.
 */
#include "tests/settingtext/settingtext_fixture.h"

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

namespace settingtext_test
{
RPT_DEVICE_INFO device_info_of(int family)
{
    RPT_DEVICE_INFO info;
    // The same number is passed for both family arguments, so the record describes a single
    // family.
    info.init(static_cast<DEV_FAMILY_ENUM>(family), static_cast<DEV_FAMILY_ENUM>(family));
    return info;
}

COLUMN with_info(const INFO_COLUMN &column, const RPT_DEVICE_INFO *info)
{
    // The column is copied into the closure but the record is held by pointer, so the record must
    // outlive the returned COLUMN. A null pointer is passed on unchanged, which the device_info
    // check relies on.
    return [column, info](const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers) {
        column(atom, values, headers, info);
    };
}

// Creates only the PCS; the receiver PMA is the caller's to add, as add_rx_channel does just
// before calling this.
void add_rx_pcs(DESIGN_BUILDER &design, uint32_t rx_pma, uint32_t rx_pcs)
{
    design.atom(rx_pcs, RX_PCS_BASIC_TYPE, {"hssi_rx_pcs"});
    design.connect(rx_pma, RX_PMA_TO_PCS, 0, rx_pcs, RX_PCS_FROM_PMA, 0);
}

void add_rx_channel(DESIGN_BUILDER &design, uint32_t rx_pma, uint32_t rx_pcs, int pma_type)
{
    design.atom(rx_pma, pma_type, {"hssi_rx_pma"});
    add_rx_pcs(design, rx_pma, rx_pcs);
}

void add_tx_channel(DESIGN_BUILDER &design, uint32_t tx_pcs, uint32_t tx_pma, int pma_type,
                    DB_OUTPUT_PORT_TYPE pcs_output)
{
    design.atom(tx_pcs, 0, {"hssi_tx_pcs"});
    design.atom(tx_pma, pma_type, {"hssi_tx_pma"});
    // Data runs from PCS to PMA here, the reverse of the receiver channel, so the PCS is the
    // driving end.
    design.connect(tx_pcs, pcs_output, 0, tx_pma, PMA_DATA_IN, 0);
}

void add_cmu(DESIGN_BUILDER &design, uint32_t cmu, uint32_t rx_pma, uint32_t tx_pma)
{
    design.atom(cmu, 0, {"hssi_cmu"});
    // One clock output, port 5, fans out to both PMAs. Neither PMA is created here.
    design.connect(cmu, CMU_CLOCK_OUT, 0, rx_pma, RX_PMA_CMU_IN, 0);
    design.connect(cmu, CMU_CLOCK_OUT, 0, tx_pma, TX_PMA_CMU_IN, 0);
}

void enum_texts(DESIGN_BUILDER &design, const std::string &domain,
                std::initializer_list<std::pair<int, const char *>> texts)
{
    for (const auto &text : texts)
        design.enum_text(domain, text.first, text.second);
}

bool ATTRIBUTE_SETTER::skipped(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute) const
{
    // Atom 0 and a negative kind act as wildcards, but the attribute number has to match. With
    // atom 5, attribute 30 and kind -1, attribute 30 is dropped on atom 5 whatever its kind and
    // kept on atom 6. The default attribute -1 matches no ordinary number, so nothing is dropped.
    return (m_skip.atom == 0 || id == m_skip.atom) && attribute == m_skip.attribute &&
           (m_skip.kind < 0 || kind == m_skip.kind);
}

// Can be const because the setter holds the design by reference; the write changes the design, not
// the setter.
void ATTRIBUTE_SETTER::set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute,
                           int64_t value) const
{
    if (!skipped(id, kind, attribute))
        m_design.attribute(id, kind, attribute, value);
}

void ATTRIBUTE_SETTER::set_bool(uint32_t id, int attribute, bool value) const
{
    set(id, HOST_ATTR_BOOL, attribute, value ? 1 : 0);
}

void ATTRIBUTE_SETTER::set_uint(uint32_t id, int attribute, int64_t value) const
{
    set(id, HOST_ATTR_UINT, attribute, value);
}

void ATTRIBUTE_SETTER::time(uint32_t id, int attribute, const BIG_TIME &value) const
{
    // A BIG_TIME does not go through the int64_t path of set, so the skip test is repeated here
    // with the kind fixed to time.
    if (!skipped(id, HOST_ATTR_TIME, attribute))
        m_design.time_attribute(id, attribute, value);
}

void ATTRIBUTE_SETTER::text(uint32_t id, int attribute, const std::string &value) const
{
    if (!skipped(id, HOST_ATTR_STRING, attribute))
        m_design.attribute_text(id, attribute, value);
}

// m_set refers to this object's own m_design, so values written through it appear in the design
// that builder() returns.
SKIP_DESIGN::SKIP_DESIGN(SKIP skip)
    : m_set(m_design, skip), m_tavrel(device_info_of(TAVREL)), m_kgx(device_info_of(KGX))
{
}

const CDB_ATOM_NODE *SKIP_DESIGN::atom(uint32_t id) const
{
    return id == 0 ? nullptr : &m_design.find_atom(id);
}

// Keeps the order and any repeats of the ids. An id of 0 yields a null entry, so a null atom can
// be mixed in with real ones.
std::vector<const CDB_ATOM_NODE *> SKIP_DESIGN::atoms(std::initializer_list<uint32_t> ids) const
{
    std::vector<const CDB_ATOM_NODE *> found;
    for (uint32_t id : ids)
        found.push_back(atom(id));
    return found;
}

const RPT_DEVICE_INFO *SKIP_DESIGN::device_info(int family) const
{
    // Every family other than TAVREL gets the KGX record. The pointer is to a member and lasts
    // only as long as this object.
    return family == TAVREL ? &m_tavrel : &m_kgx;
}

TABLE run_table(const std::vector<const CDB_ATOM_NODE *> &atoms,
                const std::vector<COLUMN> &columns)
{
    TABLE table;
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        TEXTS row;
        // The row starts empty for each atom while table.headers carries over, so a column sees
        // the headers added for earlier rows.
        for (const COLUMN &column : columns)
            column(atom, row, table.headers);
        table.rows.push_back(row);
    }
    return table;
}

std::string cell_of(const COLUMN &column, const CDB_ATOM_NODE *atom)
{
    TEXTS row, headers;
    column(atom, row, headers);
    // A column must add as many headers as values, including none of either. Only the first value
    // is returned.
    EXPECT_EQ(row.size(), headers.size());
    return row.empty() ? "<none>" : row[0];
}

std::string column_error(const COLUMN &column, const CDB_ATOM_NODE *atom)
{
    TEXTS row, headers;
    const std::string condition = internal_error_text([&] { column(atom, row, headers); });
    if (!condition.empty())
    {
        // Checked only after a failure: a column that appended a value or header before its check
        // would be caught here.
        EXPECT_TRUE(row.empty());
        EXPECT_TRUE(headers.empty());
    }
    return condition;
}

// The steps run from least to most destructive, and the design is left without a current device,
// so call this last. The atoms may include null, since the checks are expected to fire before the
// atom is read.
void expect_device_checked_before_atom(const INFO_COLUMN &column, DESIGN_BUILDER &design,
                                       const std::vector<const CDB_ATOM_NODE *> &atoms)
{
    const RPT_DEVICE_INFO kgx = device_info_of(KGX);
    const RPT_DEVICE_INFO tavrel = device_info_of(TAVREL);
    for (const CDB_ATOM_NODE *atom : atoms)
        EXPECT_EQ(column_error(with_info(column, nullptr), atom), "device_info != 0");
    // The device itself stays in place, so the failure moves on to the basic information.
    design.device().set_basic_info(nullptr);
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        EXPECT_EQ(column_error(with_info(column, &kgx), atom), "basic_info != 0");
        EXPECT_EQ(column_error(with_info(column, &tavrel), atom), "basic_info != 0");
    }
    // With the device gone the condition reported is the device's, although the basic information
    // was already removed, so the device is tested first.
    design.no_current_device();
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        EXPECT_EQ(column_error(with_info(column, &kgx), atom), "device != 0");
        EXPECT_EQ(column_error(with_info(column, &tavrel), atom), "device != 0");
    }
}
} // namespace settingtext_test
