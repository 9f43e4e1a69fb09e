// Builds a small design in the host, runs the Fitter reports as the compiler
// would, and checks that the report holds the Files Read panel, which comes
// from the vorpel library loaded at run time beside the host library.
//
// usage: consumer EXPECTED_LIBRARY_DIR OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/cmp_facade.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/thr_drl.h"
#include "manager/rpt_manager.h"

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: consumer EXPECTED_LIBRARY_DIR OUTPUT_DIR\n");
        return 1;
    }
    const std::string library_dir = thr_drl_get_library_directory();
    if (fs::canonical(library_dir) != fs::canonical(argv[1]))
    {
        std::fprintf(stderr, "host library loaded from %s, not from %s\n", library_dir.c_str(),
                     argv[1]);
        return 1;
    }

    const DEV_FAMILY_ENUM family = 8;
    DESIGN_BUILDER design;
    design.family(family, "Served", true);
    design.base_family(family).internal_family(family).revision("top");
    design.output_directory(argv[2]);
    design.file_read("top.json");
    try
    {
        RPT_MANAGER manager(&design.facade());
        manager.do_fitter_reports(true);
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        std::fprintf(stderr, "internal error: %s (%s:%d)\n", error.get_condition().c_str(),
                     error.get_file().c_str(), error.get_line());
        return 1;
    }

    RDB_FOLDER_OBJECT *results = design.facade().get_report()->get_current_folder();
    if (!results || !results->find_object(RDB_FILES_READ_TABLE_NAME))
    {
        std::fprintf(stderr, "the report has no %s panel\n", RDB_FILES_READ_TABLE_NAME);
        return 1;
    }
    std::printf("report filed with %d objects in the results folder\n",
                results->get_number_of_objects());
    return 0;
}
