// The vorpel library as the report manager uses it: loaded by name, its
// files-read panel taken, the library unloaded, and only then the panel read
// and deleted, so nothing of the panel may live in the unloaded library.
#include <gtest/gtest.h>

#include <memory>

#include "host/design_builder.h"
#include "host/rdb.h"
#include "host/thr_drl.h"
#include "tests/support/table_text.h"

typedef RDB_OBJECT *(*VOR_FILES_READ_PANEL_FUNCTION)();

// The panel as the library returns it, read after the library is unloaded.
static std::unique_ptr<RDB_OBJECT> files_read_panel_after_unload()
{
    THR_DRL_HANDLE handle = thr_drl_load("vorpel");
    EXPECT_NE(handle, nullptr) << thr_drl_get_error();
    if (!handle)
        return nullptr;
    THR_DRL_FUNCTION function = thr_drl_find_function(handle, "vor_drl_get_files_read_panel");
    EXPECT_NE(function, nullptr) << thr_drl_get_error();
    std::unique_ptr<RDB_OBJECT> panel;
    if (function)
        panel.reset(reinterpret_cast<VOR_FILES_READ_PANEL_FUNCTION>(function)());
    thr_drl_unload(handle);
    return panel;
}

TEST(VorpelLibrary, FilesReadPanelIsAHeaderAndOneRowPerFileRead)
{
    const struct
    {
        std::vector<std::string> files;
        const char *text;
    } cases[] = {
        {{"designs/top.json", "designs/pins \xB0.json"},
         "Files Read\nFile Name\ndesigns/top.json\ndesigns/pins \xB0.json\n"},
        {{}, "Files Read\nFile Name\n"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.text);
        DESIGN_BUILDER builder;
        for (const std::string &file : c.files)
            builder.file_read(file);
        std::unique_ptr<RDB_OBJECT> panel = files_read_panel_after_unload();
        ASSERT_NE(panel, nullptr);
        const RDB_TABLE_OBJECT *table = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->get_type(), RDB_OBJECT_TYPE_TABLE);
        EXPECT_EQ(table->get_name(), RDB_FILES_READ_TABLE_NAME);
        EXPECT_EQ(table_text(*table), c.text);
    }
}
