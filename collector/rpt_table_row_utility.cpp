// The mixed-kind row collector. Every cell handed to it is owned from that
// moment on, whether it ends up in a table or is freed with the utility.
#include "collector/rpt_table_row_utility.h"

#include "collector/rpt_assert.h"

RPT_TABLE_ROW_UTILITY::RPT_TABLE_ROW_UTILITY() = default;

RPT_TABLE_ROW_UTILITY::~RPT_TABLE_ROW_UTILITY()
{
    clear();
}

void RPT_TABLE_ROW_UTILITY::add_element(RDB_TABLE_ELEMENT *element)
{
    if (!m_elements)
        m_elements = std::make_unique<RDB_ROW>();
    RPT_ASSERT(element != NULL);
    // Owned before the append, so a failed append frees the cell.
    std::unique_ptr<RDB_TABLE_ELEMENT> owned(element);
    m_elements->push_back(element);
    owned.release();
}

void RPT_TABLE_ROW_UTILITY::add_elements(const std::vector<RDB_TABLE_ELEMENT *> &elements)
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (!elements[i])
        {
            // The cells after the null one were handed over too; nobody else
            // will free them once the internal error is raised.
            for (size_t rest = i + 1; rest < elements.size(); ++rest)
                delete elements[rest];
        }
        add_element(elements[i]);
    }
}

void RPT_TABLE_ROW_UTILITY::add_string(const char *text)
{
    RPT_ASSERT(text != NULL);
    add_string(std::string(text));
}

void RPT_TABLE_ROW_UTILITY::add_string(const std::string &text)
{
    add_element(new RDB_TABLE_STRING_ELEMENT(text));
}

void RPT_TABLE_ROW_UTILITY::add_int(int32_t value)
{
    add_element(new RDB_TABLE_INT_ELEMENT(value));
}

void RPT_TABLE_ROW_UTILITY::add_iname(const HDB_INSTANCE_NAME *iname)
{
    add_element(new RDB_TABLE_INAME_ELEMENT(iname));
}

void RPT_TABLE_ROW_UTILITY::add_strings(int count, const char *const *texts)
{
    for (int i = 0; i < count; ++i)
        add_string(texts[i]);
}

void RPT_TABLE_ROW_UTILITY::add_row_to_table(RDB_TABLE_OBJECT *table)
{
    if (!m_elements)
        return;
    RPT_ASSERT(table != NULL);
    table->add_row(m_elements.release());
}

void RPT_TABLE_ROW_UTILITY::clear()
{
    if (!m_elements)
        return;
    for (RDB_TABLE_ELEMENT *element : *m_elements)
        delete element;
    m_elements.reset();
}
