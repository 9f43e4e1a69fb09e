// The hierarchy name database's wildcard conflicts (which wildcard
// assignments matched a node, the applied one first) and the user names of
// assignment variables. Both are data of the design, in ordered maps, so
// every walk over them has one order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/hdb.h"

// Wildcard instance-name ids of one node: the applied wildcard first.
typedef std::vector<uint32_t> HDB_WILDCARD_ID_LIST;
// Node instance-name id -> its wildcard list (the design may leave one null).
typedef std::map<uint32_t, std::unique_ptr<HDB_WILDCARD_ID_LIST>> HDB_WILDCARD_NODE_MAP;
// Assignment kind -> the nodes in conflict for that kind.
typedef std::map<ACF_VARIABLE_TYPE_ENUM, HDB_WILDCARD_NODE_MAP> HDB_WILDCARD_CONFLICTS_TABLE;

class HDB_SYNONYMS_MANAGER
{
  public:
    static const HDB_WILDCARD_CONFLICTS_TABLE &get_wildcard_conflicts_table();

    // Host side: records that the wildcards (applied one first) matched the
    // node for that assignment kind; a later call for the same node and kind
    // replaces the list. No list at all leaves a null entry.
    static void add_wildcard_conflict(ACF_VARIABLE_TYPE_ENUM kind, uint32_t node_id,
                                      const std::vector<uint32_t> *wildcard_ids);
};

// The user name of an assignment variable: the design's text, else the
// variable's number as text.
std::string acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM variable);
