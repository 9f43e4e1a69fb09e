// File paths and the file system. Paths are plain values; the file-system
// operations act on the real file system, and removal is confined to the
// project output directory. The output-file layer at the end gives every file
// a run writes its own temporary file and puts it in place once complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FIO_PATH
{
public:
    FIO_PATH() = default;
    explicit FIO_PATH(std::string path) : m_path(std::move(path)) {}
    // Moves into a directory (relative to the path so far, or absolute): the
    // base name is taken inside it.
    FIO_PATH &cd(const std::string &directory);
    // Sets the file's base name (the extension is kept apart).
    FIO_PATH &base(const std::string &name);
    // Sets the file's extension, given with or without its dot.
    FIO_PATH &extension(const std::string &extension);
    // The full path: a relative path is taken from the current directory
    // ("." parts and doubled separators dropped, ".." kept as written). An
    // empty path stays empty.
    std::string fullpath() const;
    const std::string &get_directory() const { return m_directory; }

private:
    void start_building();

    std::string m_path; // a whole path given at construction
    std::string m_directory;
    std::string m_base;
    std::string m_extension;
    bool m_built = false;
};

class FIO_FILE_SYSTEM
{
public:
    static bool exists(const std::string &path);
    // Removes a file inside gen_get_project_output_directory(); false, touching
    // nothing, for a path outside it or a file that cannot be removed.
    static bool remove(const std::string &path);
};

// Extensions of the report's file types (127 the pin-out file, 131 the
// equations file, whose base already ends in ".fit" or ".map").
class FIO_EXTENSION_TYPE_INFO
{
public:
    static std::string get_extension_string(int type, const char *prefix = "");
};

// True when the text can name a file inside a directory: not empty, no path
// separator, not "." or "..", no control character.
bool fio_is_plain_file_name(const std::string &name);

// ---- output files ------------------------------------------------------------
//
// A writer creates its file as a temporary file of its own beside the target
// (a unique name, so that runs sharing a folder never meet and no file of the
// user's is touched), writes it, and then commits it (renamed over the target)
// or discards it (removed). Every output is recorded with its outcome, so the
// host can tell when a file the run meant to write was not written (without
// deferred commits only the failures stay on record).
//
// With deferred commits on (a host that puts all of a run's outputs in place
// together), a commit only marks the file as complete, and so does a removal
// of a stale target; fio_commit_deferred_outputs then renames and removes them
// all, or fio_discard_deferred_outputs drops every temporary file.

enum FIO_OUTPUT_STATE_ENUM
{
    FIO_OUTPUT_OPEN,       // temporary file made, not yet committed or discarded
    FIO_OUTPUT_COMPLETE,   // committed while commits are deferred
    FIO_OUTPUT_IN_PLACE,   // renamed over its target
    FIO_OUTPUT_DISCARDED,  // dropped by its writer; the target was not meant to be written
    FIO_OUTPUT_FAILED,     // meant to be written, but not written (problem says why)
    FIO_OUTPUT_REMOVAL,    // a stale target to remove when the deferred outputs go in place
};

struct FIO_OUTPUT_RECORD
{
    std::string target;    // the file's own path
    std::string temporary; // its temporary file; empty when there is none (any more)
    FIO_OUTPUT_STATE_ENUM state;
    std::string problem;   // for FIO_OUTPUT_FAILED: why, as one short phrase
    int64_t commit_ns = 0; // steady-clock time spent putting it in place
};

// Creates an empty temporary file for the target in the target's directory,
// named ".pwtmp.XXXXXX" (readable only by its owner until it is committed).
// Returns its path; empty, with the failure recorded and *problem set, when
// it cannot be made.
std::string fio_create_output_temporary(const std::string &target, std::string *problem = nullptr);
// Puts a complete temporary file in place of its target (or, deferred, marks
// it complete). False, with the failure recorded, the temporary file removed
// and *problem set, when it cannot be renamed.
bool fio_commit_output(const std::string &temporary, std::string *problem = nullptr);
// Removes a temporary file that will not be committed. With a problem the
// output counts as failed: its target was meant to be written.
void fio_discard_output(const std::string &temporary, const std::string &problem = std::string());
// Removes a target the run no longer writes (as FIO_FILE_SYSTEM::remove), or,
// deferred, records it for removal and answers true.
bool fio_remove_output(const std::string &target);

void fio_set_deferred_commits(bool deferred);
bool fio_is_deferred_commits();
// The first reason the deferred outputs cannot all go in place: an output
// that failed, or a complete one whose target is a directory. Empty when
// there is none; *target names the file.
std::string fio_check_deferred_outputs(std::string *target = nullptr);
// Renames every complete output over its target, then removes the stale
// targets. On a failed rename the targets already replaced get their earlier
// files back and every temporary file is removed; the reason is returned
// (*target names the file). Empty on success.
std::string fio_commit_deferred_outputs(std::string *target = nullptr);
// Removes the temporary file of every output not yet in place.
void fio_discard_deferred_outputs();

const std::vector<FIO_OUTPUT_RECORD> &fio_get_output_records();
void fio_clear_output_records();
