// A scratch directory for the files a report writes (the pin-out file, the
// netlist dump), so that tests running whole reports leave nothing in the
// directory they run in.
#pragma once

#include <string>

// A directory of this test process under the system's temporary directory,
// made on first use and removed with everything in it when the process ends.
std::string scratch_output_directory();
