/*
 * Opens shared libraries that sit beside the module containing this code, finds functions in them
 * and closes them again. A load enters its handle in a shared table, which look-up and unload
 * consult before they touch the handle. A failed load or look-up returns null and leaves its text
 * in one shared string, which a later success does not clear.
 */
#include "host/thr_drl.h"

#include <cstring>
#include <dlfcn.h>
#include <map>

#include "host/fio.h"

static std::string &last_error()
{
    static std::string s_error;
    return s_error;
}

static int s_load_count = 0;
static int s_unload_count = 0;

// Live handles with the number of loads not yet unloaded (dlopen counts the
// same way), so that a stray handle never reaches dlsym or dlclose.
static std::map<THR_DRL_HANDLE, int> &live_handles()
{
    static std::map<THR_DRL_HANDLE, int> s_handles;
    return s_handles;
}

std::string thr_drl_get_library_directory()
{
    Dl_info info;
    // dladdr tells which module holds this function's address, so the answer does not depend on
    // the current directory.
    if (!dladdr(reinterpret_cast<void *>(&thr_drl_get_library_directory), &info) ||
        !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

THR_DRL_HANDLE thr_drl_load(const char *library_name)
{
    std::string name = library_name ? library_name : "";
    if (!fio_is_plain_file_name(name) || name.find("..") != std::string::npos)
    {
        last_error() = "Invalid library name '" + name + "'";
        return nullptr;
    }
    std::string path = thr_drl_get_library_directory() + "/lib" + name + ".so";
    // RTLD_NOW makes an unresolved symbol fail here rather than at its first call; RTLD_LOCAL
    // keeps the library's symbols from resolving those of libraries loaded later.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        const char *error = dlerror();
        last_error() = "Cannot load library " + path + (error ? std::string(": ") + error : "");
        return nullptr;
    }
    ++s_load_count;
    // dlopen returns the same handle for a library already open, so a second load raises the count
    // from 1 to 2.
    ++live_handles()[handle];
    return handle;
}

THR_DRL_FUNCTION thr_drl_find_function(THR_DRL_HANDLE handle, const char *function_name)
{
    if (!handle || !live_handles().count(handle))
    {
        last_error() = "No library to look up a function in";
        return nullptr;
    }
    if (!function_name)
    {
        last_error() = "No function name to look up";
        return nullptr;
    }
    dlerror();
    void *symbol = dlsym(handle, function_name);
    if (!symbol)
    {
        last_error() = std::string("Cannot find function ") + function_name;
        return nullptr;
    }
    THR_DRL_FUNCTION function;
    static_assert(sizeof function == sizeof symbol, "function and object pointers differ");
    // The bits are copied because a cast from object to function pointer is only conditionally
    // supported in C++.
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

void thr_drl_unload(THR_DRL_HANDLE handle)
{
    auto it = live_handles().find(handle);
    if (it == live_handles().end())
        return;
    // After two loads the first unload leaves the entry at 1; the second erases it, and from then
    // on the handle is refused.
    if (--it->second == 0)
        live_handles().erase(it);
    if (dlclose(handle) == 0)
        ++s_unload_count;
}

const char *thr_drl_get_error() { return last_error().c_str(); }
int thr_drl_get_load_count() { return s_load_count; }
int thr_drl_get_unload_count() { return s_unload_count; }
