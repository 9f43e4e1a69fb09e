// The Fitter log database's entries that the transceiver tables read: those
// of one kind, in log order, each with at least the text fields the table
// reads. The log is outside input, so a shorter entry is left out with a
// debug line rather than read past its end.
#pragma once

#include <vector>

#include "host/logdb.h"

// Loads the log database first; none gives no entries and the debug line
// "Could not open logdb.". A short entry gives the debug line "Skipping
// <label> entry <index>: <fields> fields, <needed> needed". The entries stay
// the database's.
std::vector<const LOGDB_DATABASE_ENTRY *>
rpt_gxb_logged_entries(LOGDB_ENTRY_KIND kind, int fields_needed, const char *label);
