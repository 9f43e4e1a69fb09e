// Part of the `atoms` section reader (docs/design-format.md): the Corvane GX
// family views of receiver channels (hssi_rx), transmitter channels
// (hssi_tx) and calibration blocks (cdr_xgm). Each member names the view's
// settings of host/cdb_corvanegx_hssi.def; a view is given only to an atom of
// its kind.
#include "tools/loader/design_reader.h"

#include <iterator>
#include <string>
#include <type_traits>

#include "host/cdb.h"
#include "host/cga.h"

namespace design_loader
{
namespace
{
// The kind a view's member needs, with the view's name in messages.
struct VIEW_KIND
{
    // Serves both as the JSON member name in error paths and as the kind name in the message.
    const char *member;
    CDB_ATOM_KIND_ENUM kind;
    const char *what;
};

// The order must match the given[] array in check_corvanegx_views, which pairs the two by index.
// Swapping rows here alone would test a receiver view against the transmitter kind.
const VIEW_KIND VIEW_KINDS[] = {
    {"hssi_rx", CDB_ATOM_KIND_hssi_rx, "a receiver view"},
    {"hssi_tx", CDB_ATOM_KIND_hssi_tx, "a transmitter view"},
    {"cdr_xgm", CDB_ATOM_KIND_cdr_xgm, "a calibration-block view"},
};
} // namespace

// A flag is true or false; a number is 32-bit signed.
#define READ_SETTING(type, name)                                                                   \
    if (member.first == #name)                                                                     \
    {                                                                                              \
        if constexpr (std::is_same_v<type, bool>)                                                  \
            settings.name = bool_of(member.second, item_path);                                     \
        else                                                                                       \
            settings.name = int_of<int>(member.second, item_path);                                 \
        continue;                                                                                  \
    }

// Fills the receiver view of the atom being read. Each member name is compared with the settings
// in turn; a match stores the value and continues with the next member, so reaching the end of the
// loop body means the name is unknown.
void DESIGN_READER::parse_hssi_rx(const JSON &value, const JSON_PATH &path)
{
    // Creating the view first means that even an empty object counts as a given view, which
    // check_corvanegx_views then tests against the atom's kinds.
    CDB_HSSI_RX_SETTINGS &settings = m_atom.hssi_rx.emplace();
    for (const auto &member : object_of(value, path))
    {
        const JSON_PATH item_path(path, member.first);
// Expands to one if block per receiver setting. The blocks use the local names member, item_path
// and settings, so those must keep their names here and in the two parsers below.
#define CDB_HSSI_RX_SETTING(type, name) READ_SETTING(type, name)
#include "host/cdb_corvanegx_hssi.def"
        // Read by hand because READ_SETTING handles only flags and integers.
        if (member.first == "align_pattern")
        {
            settings.align_pattern = std::string(text_of(member.second, item_path));
            continue;
        }
        fail(item_path, "unknown member");
    }
}

void DESIGN_READER::parse_hssi_tx(const JSON &value, const JSON_PATH &path)
{
    CDB_HSSI_TX_SETTINGS &settings = m_atom.hssi_tx.emplace();
    for (const auto &member : object_of(value, path))
    {
        const JSON_PATH item_path(path, member.first);
#define CDB_HSSI_TX_SETTING(type, name) READ_SETTING(type, name)
#include "host/cdb_corvanegx_hssi.def"
        fail(item_path, "unknown member");
    }
}

void DESIGN_READER::parse_cdr_xgm(const JSON &value, const JSON_PATH &path)
{
    CDB_CDR_XGM_SETTINGS &settings = m_atom.cdr_xgm.emplace();
    for (const auto &member : object_of(value, path))
    {
        const JSON_PATH item_path(path, member.first);
#define CDB_CDR_XGM_SETTING(type, name) READ_SETTING(type, name)
#include "host/cdb_corvanegx_hssi.def"
        fail(item_path, "unknown member");
    }
}

#undef READ_SETTING

void DESIGN_READER::check_corvanegx_views(const JSON_PATH &path) const
{
    // Same order as VIEW_KINDS: receiver, transmitter, calibration block.
    const bool given[] = {m_atom.hssi_rx.has_value(), m_atom.hssi_tx.has_value(),
                          m_atom.cdr_xgm.has_value()};
    for (size_t view = 0; view < std::size(VIEW_KINDS); ++view)
    {
        if (!given[view])
            continue;
        const VIEW_KIND &kind = VIEW_KINDS[view];
        // An atom may have several kinds, and one match is enough. With kinds holding only
        // hssi_tx, a given hssi_rx view leaves this false and fails at the hssi_rx member.
        bool has_kind = false;
        for (CDB_ATOM_KIND_ENUM atom_kind : m_atom.kinds)
            has_kind = has_kind || atom_kind == kind.kind;
        if (!has_kind)
            fail(JSON_PATH(path, kind.member), std::string(kind.what) + " (" + kind.member +
                                                   ") needs the atom kind " + kind.member);
    }
    // The receiver's pattern is its string attribute: one of the two places gives it.
    if (!m_atom.hssi_rx || m_atom.hssi_rx->align_pattern.empty())
        return;
    // Reached only with a non-empty pattern in the view; an empty one counts as not given, so the
    // string attribute may then supply it.
    for (const ATTRIBUTE_ITEMS &attribute : m_atom.attributes)
        if (attribute.kind == HOST_ATTR_STRING && attribute.attribute == CGA_STRING_ALIGN_PATTERN)
        {
            const JSON_PATH view_path(path, "hssi_rx");
            fail(JSON_PATH(view_path, "align_pattern"),
                 "the alignment pattern is also given as the string attribute "
                 "CGA_STRING_ALIGN_PATTERN");
        }
}

// Hands over the views that the parsers stored in m_atom. It does no checking itself, so
// check_corvanegx_views has to run first for a view on the wrong kind of atom to be refused.
void DESIGN_READER::build_corvanegx_views()
{
    if (m_atom.hssi_rx)
        m_builder.hssi_rx(m_atom.id, *m_atom.hssi_rx);
    if (m_atom.hssi_tx)
        m_builder.hssi_tx(m_atom.id, *m_atom.hssi_tx);
    if (m_atom.cdr_xgm)
        m_builder.cdr_xgm(m_atom.id, *m_atom.cdr_xgm);
}
} // namespace design_loader
