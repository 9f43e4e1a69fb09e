// One IOVCC or IOGND group of the I/O standard panels: the pins and pads it
// holds, their summed current against the group's limit and, for IOVCC
// groups, the bank and the VCCIO voltage text.
#pragma once

#include <cstdint>
#include <string>

struct IO_GROUP
{
    uint32_t n_used_pins = 0;       // user pins on the group's pads, differential pins excluded
    uint32_t n_pads = 0;            // device pads of the group
    int64_t current = 0;            // mA; a sum of pin currents, so 64 bits
    int32_t max_current = 0;        // mA; 0 when no limit is known
    uint32_t bank_id = 0xFFFFFFFFu; // IOVCC groups only; all ones when none
    std::string vccio_text;         // IOVCC groups only: of the last output or bidirectional pin
};
