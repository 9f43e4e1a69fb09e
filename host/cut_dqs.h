// Compiler utilities of DQS strobe pins: the DLL that steers a pin's delay.
#pragma once

class CDB_ATOM_NODE;

class CUT_DQS_UTIL
{
public:
    // The DLL atom that steers the DQS pin: the atom whose id the pin's fact
    // CUT_FACT_DQS_DLL holds; null for no pin, when the fact is absent or
    // when it names no atom. The atom found is not checked to be a DLL.
    static CDB_ATOM_NODE *get_dll_for_dqs(const CDB_ATOM_NODE *dqs);
};

extern const char *const CUT_FACT_DQS_DLL; // "dqs_dll"
