// The LAB charts: LABs by number of cells, control signals, signals sourced
// and distinct inputs, and the 10-bin histograms of macrocells, shareable
// expanders and PIA routing per LAB position and of parallel-expander chains.
#pragma once

#include <vector>

class RPT_LAB_VECTOR;

// Adds 1 to (*output_counts)[n] per LAB, n being its output terms with
// fan-out used as port 9 or 10 (leaving: only those with a fan-out input
// outside the LAB); the counts grow when a LAB has more outputs than they
// hold. Returns the largest n, 0 without LABs. Internal errors
// "m_lab_vector != NULL", "output_counts != NULL", "output_counts->size() > 1",
// "(*lab_i) != NULL", "atom != NULL".
int count_lab_output_signals(const RPT_LAB_VECTOR *lab_vector, std::vector<int> *output_counts,
                             bool leaving);
