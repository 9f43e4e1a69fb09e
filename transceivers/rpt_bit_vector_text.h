// A bit vector shown as a text of '0' and '1' characters, highest bit
// first: the PCI Express and transceiver tables compare and show their
// bit-vector settings in this form.
#pragma once

#include <string>

class ZTL_BOOL_VECTOR;

// Fills text with one character per bit of the vector (bit 0 last) and
// returns it; an empty vector gives the empty text.
std::string &bit_vector_to_binary_text(const ZTL_BOOL_VECTOR &vector, std::string &text);
