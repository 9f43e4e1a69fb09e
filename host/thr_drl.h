// Dynamic-library loader. Libraries are looked up by plain name (no path) in
// the directory of the platform library itself, never the current directory.
// A name with a path separator or ".." is refused before the file system is
// touched. Handles are tracked: one that this loader did not hand out, or
// that is already unloaded, is refused as well.
#pragma once

#include <string>

typedef void *THR_DRL_HANDLE;
typedef void (*THR_DRL_FUNCTION)();

// "vorpel" loads libvorpel.so from the platform library's directory; null on failure.
THR_DRL_HANDLE thr_drl_load(const char *library_name);
THR_DRL_FUNCTION thr_drl_find_function(THR_DRL_HANDLE handle, const char *function_name);
void thr_drl_unload(THR_DRL_HANDLE handle);
// The text of the last failed load or look-up.
const char *thr_drl_get_error();

// Host side: how many loads and unloads succeeded (over the whole process,
// host_reset() leaves them), and the directory searched.
int thr_drl_get_load_count();
int thr_drl_get_unload_count();
std::string thr_drl_get_library_directory();
