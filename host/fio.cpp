/*
 * Builds paths, confines removal to the output directory, and carries output files from a
 * temporary name to their target. A writer gets a temporary path from fio_create_output_temporary
 * and hands that same path to fio_commit_output or fio_discard_output, which use it to find the
 * open record. The records and the deferred flag live in one process-wide object. With the flag
 * set, commits and removals only change records, and fio_commit_deferred_outputs later does the
 * renames as a group, undoing earlier ones when one fails.
 */
#include "host/fio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "host/gen.h"

// The path given at construction becomes the directory the parts go into.
void FIO_PATH::start_building()
{
    // Runs once per object: a second run would overwrite the directory that cd has extended since.
    if (m_built)
        return;
    m_built = true;
    m_directory = m_path;
}

FIO_PATH &FIO_PATH::cd(const std::string &directory)
{
    start_building();
    // An absolute directory replaces the one so far, a relative one is appended, and an empty one
    // changes nothing. FIO_PATH("/a").cd("b").base("c").extension("txt") holds the directory
    // "/a/b" and gives "/a/b/c.txt".
    if (m_directory.empty() || (!directory.empty() && directory[0] == '/'))
        m_directory = directory;
    else if (!directory.empty())
        m_directory += (m_directory.back() == '/' ? "" : "/") + directory;
    return *this;
}

FIO_PATH &FIO_PATH::base(const std::string &name)
{
    start_building();
    m_base = name;
    return *this;
}

FIO_PATH &FIO_PATH::extension(const std::string &extension)
{
    start_building();
    // An empty extension stays empty, so that no lone dot is added to the base name.
    m_extension = extension.empty() || extension[0] == '.' ? extension : "." + extension;
    return *this;
}

// The path from the root: a relative path is put below the current
// directory, "." parts and doubled separators are dropped. ".." parts stay,
// since a symbolic link before them makes their lexical removal wrong.
static std::string full_path_of(const std::string &path)
{
    if (path.empty())
        return path;
    std::string whole = path;
    if (path[0] != '/')
    {
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (error)
            return path; // without a current directory the path stays as given
        whole = current.string() + "/" + path;
    }
    // Rebuilds the path part by part. With the current directory "/w", "a//./b/" becomes
    // "/w/a//./b/" and then "/w/a/b/".
    std::string result;
    size_t start = 0;
    // start may equal the size, which gives one last empty part after a trailing separator; the
    // step to end + 1 then ends the loop.
    while (start <= whole.size())
    {
        size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (!part.empty() && part != ".")
            result += "/" + part;
        start = end + 1;
    }
    // No part was left, as for "/" or "/./", so the path is the root itself.
    if (result.empty())
        return "/";
    // A trailing separator is kept, so a path written as a directory still reads as one.
    if (whole.back() == '/')
        result += "/";
    return result;
}

std::string FIO_PATH::fullpath() const
{
    // Until a building call is made, the constructor's text is the whole path; afterwards it
    // serves as the directory and the name comes from base and extension.
    if (!m_built)
        return full_path_of(m_path);
    std::string file = m_base + m_extension;
    if (m_directory.empty())
        return full_path_of(file);
    if (m_directory.back() == '/')
        return full_path_of(m_directory + file);
    return full_path_of(m_directory + "/" + file);
}

bool FIO_FILE_SYSTEM::exists(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// True when the path names something strictly below the directory, after
// "..", "." and symbolic links are resolved.
static bool is_inside_directory(const std::string &path, const std::string &directory)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and normalizes the rest, so a
    // missing file can be judged too. An error counts as outside.
    fs::path base = fs::weakly_canonical(directory.empty() ? "." : directory, error);
    if (error)
        return false;
    fs::path target = fs::weakly_canonical(path, error);
    if (error)
        return false;
    if (!base.empty() && base.filename().empty())
        base = base.parent_path(); // a trailing separator
    // Compares whole path components, not characters: "/out2/x" is not inside "/out", though its
    // text starts the same. The second condition rules out the directory itself, whose components
    // run out together with the base's.
    auto mismatch = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return mismatch.first == base.end() && mismatch.second != target.end();
}

bool FIO_FILE_SYSTEM::remove(const std::string &path)
{
    if (!is_inside_directory(path, gen_get_project_output_directory()))
        return false;
    return std::remove(path.c_str()) == 0;
}

std::string FIO_EXTENSION_TYPE_INFO::get_extension_string(int type, const char *)
{
    switch (type)
    {
    case 127:
        return ".pin";
    case 131:
        return ".eqn";
    default:
        return "";
    }
}

bool fio_is_plain_file_name(const std::string &name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Read as unsigned, bytes from 0x80 up, such as those of UTF-8 letters, pass; as signed char
    // they would be negative and fail the control-character test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// ---- output files ------------------------------------------------------------

namespace
{
struct OUTPUT_FILES
{
    std::vector<FIO_OUTPUT_RECORD> records;
    bool deferred = false;
};

OUTPUT_FILES &output_files()
{
    static OUTPUT_FILES s_files;
    return s_files;
}

// mkstemp needs the name to end in six X characters, which it replaces to make the name unique.
const char *const TEMPORARY_NAME = ".pwtmp.XXXXXX";

// The temporary file has to share the target's directory, because rename and link do not work
// across file systems. "a/b.txt" gives "a", "/b" gives "/" and "b" gives "."; the result is never
// empty, which make_temporary_file relies on when it calls back().
std::string directory_of(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A fresh empty file of the pattern in the directory; empty on failure, with
// errno set.
std::string make_temporary_file(const std::string &directory)
{
    std::string pattern = directory + (directory.back() == '/' ? "" : "/") + TEMPORARY_NAME;
    // mkstemp writes the chosen name into its argument, so it gets a writable, null-terminated
    // copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return std::string();
    ::close(fd);
    return name.data();
}

// The permissions an ordinary new file gets under the process's umask.
mode_t new_file_mode()
{
    // The umask can only be read by setting it, so it is put back at once. With a umask of 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int64_t steady_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string rename_into_place(const std::string &temporary, const std::string &target);

// Gives the temporary file the usual permissions, flushes it to the disk and
// renames it over the target; the failure as a phrase, empty on success. The
// time it took is added to the record.
std::string put_in_place(FIO_OUTPUT_RECORD &record)
{
    const int64_t start = steady_ns();
    const std::string why = rename_into_place(record.temporary, record.target);
    record.commit_ns += steady_ns() - start;
    return why;
}

std::string rename_into_place(const std::string &temporary, const std::string &target)
{
    // mkstemp makes the file accessible to its owner alone, so the mode is widened before the
    // target's name points to it.
    if (::chmod(temporary.c_str(), new_file_mode()) != 0)
        return std::strerror(errno);
    const int fd = ::open(temporary.c_str(), O_RDONLY);
    if (fd < 0)
        return std::strerror(errno);
    // Flushed before the rename, so that after a crash the target's name does not stand for
    // contents that had not reached the disk.
    const bool synced = ::fsync(fd) == 0;
    // Saved because close may change errno before the message is made.
    const int sync_error = errno;
    ::close(fd);
    if (!synced)
        return std::strerror(sync_error);
    // rename replaces an existing target in one step: a reader opening the name gets either the
    // old file or the new one, not a partly written one.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return std::strerror(errno);
    return std::string();
}

// Searches from the newest record back and accepts open ones only, so a second commit or discard
// of the same file finds nothing. The pointer goes into the records vector and is valid only until
// a record is added or erased.
FIO_OUTPUT_RECORD *find_open_output(const std::string &temporary)
{
    if (temporary.empty())
        return nullptr;
    std::vector<FIO_OUTPUT_RECORD> &records = output_files().records;
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->temporary == temporary && it->state == FIO_OUTPUT_OPEN)
            return &*it;
    return nullptr;
}

void forget(const FIO_OUTPUT_RECORD *record)
{
    std::vector<FIO_OUTPUT_RECORD> &records = output_files().records;
    // Turns the pointer back into an index; the record must be an element of this vector, and the
    // caller's pointer must not be used afterwards.
    records.erase(records.begin() + (record - records.data()));
}

bool is_directory(const std::string &path)
{
    struct stat info;
    // lstat does not follow links, so a symbolic link to a directory does not count as one; rename
    // would replace the link itself.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists_at_all(const std::string &path)
{
    struct stat info;
    // Unlike FIO_FILE_SYSTEM::exists, this also finds a symbolic link whose destination is
    // missing.
    return ::lstat(path.c_str(), &info) == 0;
}

// A second name for the target's present file, so that a replaced target can
// get it back; empty when there is no such file or no link can be made.
std::string link_backup(const std::string &target)
{
    if (!exists_at_all(target) || is_directory(target))
        return std::string();
    // The temporary file serves only to obtain a unique name. It is removed again before the link
    // is made, because link refuses a name that exists.
    const std::string name = make_temporary_file(directory_of(target));
    if (name.empty())
        return name;
    ::unlink(name.c_str());
    if (::link(target.c_str(), name.c_str()) != 0)
        return std::string();
    return name;
}
} // namespace

std::string fio_create_output_temporary(const std::string &target, std::string *problem)
{
    OUTPUT_FILES &files = output_files();
    const std::string temporary =
        target.empty() ? std::string() : make_temporary_file(directory_of(target));
    if (temporary.empty())
    {
        // errno still holds the reason from make_temporary_file; an empty target never got that
        // far and needs its own phrase.
        const std::string why = target.empty() ? "no file name" : std::strerror(errno);
        files.records.push_back({target, std::string(), FIO_OUTPUT_FAILED, why});
        if (problem)
            *problem = why;
        return std::string();
    }
    files.records.push_back({target, temporary, FIO_OUTPUT_OPEN, std::string()});
    return temporary;
}

bool fio_commit_output(const std::string &temporary, std::string *problem)
{
    // record points into the shared vector, so nothing may be added to the records while it is in
    // use.
    FIO_OUTPUT_RECORD *record = find_open_output(temporary);
    if (!record)
    {
        if (problem)
            *problem = "not an open output file";
        return false;
    }
    // Nothing is renamed yet: true here means only that the writer is done, and a rename error
    // shows up later in fio_commit_deferred_outputs.
    if (output_files().deferred)
    {
        record->state = FIO_OUTPUT_COMPLETE;
        return true;
    }
    const std::string why = put_in_place(*record);
    if (why.empty())
    {
        // Without deferred commits only failures are kept, so that a host
        // running many compiles in one process keeps a short record.
        forget(record);
        return true;
    }
    ::unlink(record->temporary.c_str());
    record->temporary.clear();
    record->state = FIO_OUTPUT_FAILED;
    record->problem = why;
    if (problem)
        *problem = why;
    return false;
}

void fio_discard_output(const std::string &temporary, const std::string &problem)
{
    FIO_OUTPUT_RECORD *record = find_open_output(temporary);
    if (!record)
        return;
    ::unlink(record->temporary.c_str());
    record->temporary.clear();
    // An empty problem means the output was dropped on purpose. A failed one stays on record and
    // makes fio_check_deferred_outputs refuse the whole group.
    record->state = problem.empty() ? FIO_OUTPUT_DISCARDED : FIO_OUTPUT_FAILED;
    record->problem = problem;
    // A deliberate discard leaves no record without deferred commits; with them it is kept, so the
    // host sees the outcome.
    if (problem.empty() && !output_files().deferred)
        forget(record);
}

bool fio_remove_output(const std::string &target)
{
    if (!output_files().deferred)
        return FIO_FILE_SYSTEM::remove(target);
    // True here means recorded, not removed; the directory check of FIO_FILE_SYSTEM::remove is
    // made when the group is committed.
    output_files().records.push_back({target, std::string(), FIO_OUTPUT_REMOVAL, std::string()});
    return true;
}

void fio_set_deferred_commits(bool deferred) { output_files().deferred = deferred; }
bool fio_is_deferred_commits() { return output_files().deferred; }

std::string fio_check_deferred_outputs(std::string *target)
{
    // Reports the first obstacle in the order of the records. Outputs still open are no obstacle;
    // the group commit passes over them.
    for (const FIO_OUTPUT_RECORD &record : output_files().records)
    {
        std::string why;
        if (record.state == FIO_OUTPUT_FAILED)
            why = record.problem.empty() ? "not written" : record.problem;
        else if (record.state == FIO_OUTPUT_COMPLETE && is_directory(record.target))
            why = std::strerror(EISDIR);
        if (why.empty())
            continue;
        if (target)
            *target = record.target;
        return why;
    }
    return std::string();
}

std::string fio_commit_deferred_outputs(std::string *target)
{
    // Obstacles that can be known beforehand are looked for before the first rename, so in those
    // cases no target has been touched.
    std::string why = fio_check_deferred_outputs(target);
    if (!why.empty())
    {
        fio_discard_deferred_outputs();
        return why;
    }
    struct REPLACED
    {
        // Position in the records, used to reach the record again in the rollback and after the
        // loop.
        size_t index;
        std::string backup;
        bool existed;
    };
    std::vector<FIO_OUTPUT_RECORD> &records = output_files().records;
    std::vector<REPLACED> replaced;
    for (size_t index = 0; index < records.size(); ++index)
    {
        FIO_OUTPUT_RECORD &record = records[index];
        if (record.state != FIO_OUTPUT_COMPLETE)
            continue;
        // Must be asked before the rename, after which the target exists in either case; the
        // rollback uses it to recognize a file that was new.
        const bool existed = exists_at_all(record.target);
        const std::string backup = link_backup(record.target);
        why = put_in_place(record);
        if (why.empty())
        {
            // The backup is kept until the whole group is in place, since a later failure may
            // still need it.
            replaced.push_back({index, backup, existed});
            continue;
        }
        // Every target replaced so far gets its earlier file back (or goes
        // again when it is new); every temporary file goes.
        if (!backup.empty())
            ::unlink(backup.c_str());
        record.state = FIO_OUTPUT_FAILED;
        record.problem = why;
        if (target)
            *target = record.target;
        // Newest first matters when two outputs share a target: the second backup holds the first
        // output and the first backup holds the original file, so undoing them in reverse ends
        // with the original.
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        {
            FIO_OUTPUT_RECORD &done = records[it->index];
            if (!it->backup.empty())
                ::rename(it->backup.c_str(), done.target.c_str());
            else if (!it->existed)
                ::unlink(done.target.c_str());
            done.temporary.clear();
            done.state = FIO_OUTPUT_DISCARDED;
        }
        fio_discard_deferred_outputs();
        return why;
    }
    std::vector<std::string> placed;
    for (const REPLACED &done : replaced)
    {
        // The backup is only a second name for the replaced file, so removing it leaves the new
        // target alone.
        if (!done.backup.empty())
            ::unlink(done.backup.c_str());
        records[done.index].state = FIO_OUTPUT_IN_PLACE;
        records[done.index].temporary.clear();
        // Collected for the removal pass below: a target that was recorded as stale and then
        // written again in the same run must survive.
        placed.push_back(records[done.index].target);
    }
    // Stale targets go last, and never one this commit has just written.
    for (FIO_OUTPUT_RECORD &record : records)
        if (record.state == FIO_OUTPUT_REMOVAL &&
            std::find(placed.begin(), placed.end(), record.target) == placed.end() &&
            exists_at_all(record.target) && !is_directory(record.target))
            FIO_FILE_SYSTEM::remove(record.target);
    return std::string();
}

void fio_discard_deferred_outputs()
{
    for (FIO_OUTPUT_RECORD &record : output_files().records)
    {
        // Failed, in-place and removal records keep their state, so the host can still read their
        // outcome after the discard.
        if (record.state != FIO_OUTPUT_OPEN && record.state != FIO_OUTPUT_COMPLETE)
            continue;
        if (!record.temporary.empty())
            ::unlink(record.temporary.c_str());
        record.temporary.clear();
        record.state = FIO_OUTPUT_DISCARDED;
    }
}

const std::vector<FIO_OUTPUT_RECORD> &fio_get_output_records() { return output_files().records; }
void fio_clear_output_records() { output_files().records.clear(); }
