// Shared pieces of the setting-text and column tests: transceiver channels
// with their companions built in the host layer, designs that leave out one
// attribute (for the failed-query cases), capability records, enumeration
// texts, columns run over atoms into one header list, and the internal error
// of one column call.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_device_info.h"
#include "host/big_time.h"
#include "host/design_builder.h"

namespace settingtext_test
{
typedef std::vector<std::string> TEXTS;
// A column as a table calls it: atom, row, header list.
typedef std::function<void(const CDB_ATOM_NODE *, TEXTS &, TEXTS &)> COLUMN;
// A column that takes the collector's capability record as well.
typedef std::function<void(const CDB_ATOM_NODE *, TEXTS &, TEXTS &, const RPT_DEVICE_INFO *)>
    INFO_COLUMN;

// Capability records: Tavrel (its flag set) and a KGX family (clear).
constexpr int TAVREL = 44;
constexpr int KGX = 42;
RPT_DEVICE_INFO device_info_of(int family);

// The column with the record bound.
COLUMN with_info(const INFO_COLUMN &column, const RPT_DEVICE_INFO *info);

// ---- transceiver channels ---------------------------------------------------

constexpr int RX_PMA_TYPE = 170;
constexpr int TX_PMA_TYPE = 180;
constexpr int RX_PCS_BASIC_TYPE = 173;
constexpr DB_OUTPUT_PORT_TYPE RX_PMA_TO_PCS = 22;
constexpr DB_INPUT_PORT_TYPE RX_PCS_FROM_PMA = 27;
constexpr DB_OUTPUT_PORT_TYPE TX_PCS_DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE PMA_DATA_IN = 19;
constexpr DB_OUTPUT_PORT_TYPE CMU_CLOCK_OUT = 5;
constexpr DB_INPUT_PORT_TYPE RX_PMA_CMU_IN = 767;
constexpr DB_INPUT_PORT_TYPE TX_PMA_CMU_IN = 733;

// An RX PCS (basic type 173) behind the receiver PMA's output port 22, the
// PCS the library finds for it.
void add_rx_pcs(DESIGN_BUILDER &design, uint32_t rx_pma, uint32_t rx_pcs);
// A receiver PMA of the type with its RX PCS.
void add_rx_channel(DESIGN_BUILDER &design, uint32_t rx_pma, uint32_t rx_pcs, int pma_type = 0);
// A transmitter PMA of the type driven on port 19 by its TX PCS.
void add_tx_channel(DESIGN_BUILDER &design, uint32_t tx_pcs, uint32_t tx_pma, int pma_type = 0,
                    DB_OUTPUT_PORT_TYPE pcs_output = TX_PCS_DATA_OUT);
// A CMU serving a receiver PMA (port 767) and a transmitter PMA (port 733).
void add_cmu(DESIGN_BUILDER &design, uint32_t cmu, uint32_t rx_pma, uint32_t tx_pma);

// The texts of values of an enumeration type (or other text domain).
void enum_texts(DESIGN_BUILDER &design, const std::string &domain,
                std::initializer_list<std::pair<int, const char *>> texts);

// ---- a design that leaves out one attribute ---------------------------------

// The attribute left out: its atom (0: on every atom), number (-1: none) and
// kind (-1: of any kind).
struct SKIP
{
    uint32_t atom = 0;
    int attribute = -1;
    int kind = -1;
};

// Sets attributes on a design but the skipped one, so that reading that one fails.
class ATTRIBUTE_SETTER
{
public:
    explicit ATTRIBUTE_SETTER(DESIGN_BUILDER &design, SKIP skip = SKIP())
        : m_design(design), m_skip(skip)
    {
    }
    bool skipped(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute) const;
    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value) const;
    void set_bool(uint32_t id, int attribute, bool value) const;
    void set_uint(uint32_t id, int attribute, int64_t value) const;
    void time(uint32_t id, int attribute, const BIG_TIME &value) const;
    void text(uint32_t id, int attribute, const std::string &value) const;
    DESIGN_BUILDER &design() const { return m_design; }

private:
    DESIGN_BUILDER &m_design;
    SKIP m_skip;
};

// A fresh design with one attribute left out, its atoms by id (0: the null
// atom) and the Tavrel and KGX capability records.
class SKIP_DESIGN
{
public:
    explicit SKIP_DESIGN(SKIP skip = SKIP());
    DESIGN_BUILDER &builder() { return m_design; }
    const CDB_ATOM_NODE *atom(uint32_t id) const;
    std::vector<const CDB_ATOM_NODE *> atoms(std::initializer_list<uint32_t> ids) const;
    const RPT_DEVICE_INFO *device_info(int family) const;

protected:
    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value)
    {
        m_set.set(id, kind, attribute, value);
    }
    void time(uint32_t id, int attribute, const BIG_TIME &value)
    {
        m_set.time(id, attribute, value);
    }

    DESIGN_BUILDER m_design;

private:
    ATTRIBUTE_SETTER m_set;
    RPT_DEVICE_INFO m_tavrel;
    RPT_DEVICE_INFO m_kgx;
};

// ---- running columns ---------------------------------------------------------

struct TABLE
{
    TEXTS headers;
    std::vector<TEXTS> rows;
};

// One row per atom, the columns in order, one header list for all rows.
TABLE run_table(const std::vector<const CDB_ATOM_NODE *> &atoms,
                const std::vector<COLUMN> &columns);

// The one cell a column gives the atom, or "<none>" when it appends nothing;
// the header list grows with the row.
std::string cell_of(const COLUMN &column, const CDB_ATOM_NODE *atom);

// The condition of the internal error the column raises for the atom (empty:
// none); a column that fails leaves the row and the header list alone.
std::string column_error(const COLUMN &column, const CDB_ATOM_NODE *atom);

// A column that takes the capability record checks, before it looks at the
// atom, the record ("device_info != 0"), then the current device's basic
// information ("basic_info != 0") and the device itself ("device != 0"):
// each for every atom given. Removes the basic information and the current
// device of the design.
void expect_device_checked_before_atom(const INFO_COLUMN &column, DESIGN_BUILDER &design,
                                       const std::vector<const CDB_ATOM_NODE *> &atoms);
} // namespace settingtext_test
