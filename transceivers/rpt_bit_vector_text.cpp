/*
 * Writes a bit vector as binary digits, replacing the caller's string.
 */
#include "transceivers/rpt_bit_vector_text.h"

#include <cstdint>

#include "host/ztl_bool_vector_sys.h"

std::string &bit_vector_to_binary_text(const ZTL_BOOL_VECTOR &vector, std::string &text)
{
    const uint32_t count = vector.size();
    text.assign(count, '0');
    // Of four bits with only bit 1 set, index 4-1-1=2 gives "0010".
    for (uint32_t bit = 0; bit < count; ++bit)
        if (vector.get(bit))
            text[count - 1 - bit] = '1';
    return text;
}
