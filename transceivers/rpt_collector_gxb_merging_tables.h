// The transceiver element merging tables: the Fitter logs one entry of kind
// 10 per merged GXB element (element kind, merge group, kept name, merged
// name); the tables list, per element kind, each kept element with the
// names merged into it. The Corvane II GX table groups by a fixed list of
// element kinds and merge group numbers, the others by the logged kind
// texts and kept names.
#pragma once

#include <cstdint>
#include <string>

// One merged element, made from one kind-10 entry of the log database.
struct GXB_MERGING_ENTRY
{
    uint32_t merge_group = 0;
    std::string kept_name;
    std::string merged_name;
    bool is_reported = false; // set once its member row is written
};

// A merge group number as logged: leading white space, an optional sign,
// then decimal digits up to the first other character, 0 without digits
// (as atoi reads it). Values beyond 32 bits wrap modulo 2^32 instead of
// being undefined; a minus sign negates modulo 2^32.
uint32_t gxb_merge_group_number(const std::string &text);
