/*
 * Makes one directory per process, named by its process id, on the first request and registers its
 * removal with atexit.
 */
#include "tests/support/scratch_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
fs::path s_directory;

void remove_scratch_directory()
{
    // With an error code remove_all reports failure without throwing; an exception leaving an exit
    // handler would terminate the process.
    std::error_code ignored;
    fs::remove_all(s_directory, ignored);
}
} // namespace

std::string scratch_output_directory()
{
    if (s_directory.empty())
    {
        s_directory = fs::temp_directory_path() /
                      ("panelworks-test-" + std::to_string(static_cast<long>(::getpid())));
        fs::create_directories(s_directory);
        std::atexit(remove_scratch_directory);
    }
    return s_directory.string();
}
