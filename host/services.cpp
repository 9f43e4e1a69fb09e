/*
 * Answers Fitter data, feature switches and enumeration texts from the host model, which is
 * consulted anew on each call. Atom texts go through find_text, which tries the design's own texts
 * before the built-in table; device texts go through enum_text, with part and family names tried
 * first. Functions that return a string fall back to the value's number, while those that return a
 * bool report a miss.
 */
#include "host/services.h"

#include "host/cga.h"
#include "host/host_model.h"

IDB_DATABASE *IDB_DATABASE::get_instance()
{
    static IDB_DATABASE s_database;
    // The object holds no data of its own, so availability is tested on every call and a later
    // change of the model takes effect at once.
    return host_model().idb.available ? &s_database : nullptr;
}

bool IDB_DATABASE::get_global_data(IDB_FIELD field, int &value) const
{
    const std::map<std::pair<int, int>, int> &data = host_model().idb.global_data;
    auto it = data.find({field.group, field.number});
    // On a miss value is left untouched, so a caller can preset a default and must otherwise check
    // the result.
    if (it == data.end())
        return false;
    value = it->second;
    return true;
}

bool IDB_DATABASE::get_data(uint32_t atom_id, IDB_FIELD field, int &value) const
{
    const std::map<std::tuple<uint32_t, int, int>, int> &data = host_model().idb.atom_data;
    // Keyed by atom as well as field, so the same field can hold a different value for each atom.
    auto it = data.find(std::make_tuple(atom_id, field.group, field.number));
    if (it == data.end())
        return false;
    value = it->second;
    return true;
}

bool ZTK_FL_STATE_MANAGER::is_fastloom_enabled() { return host_model().fastloom_enabled; }

bool SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(int, bool, bool, int)
{
    return host_model().advanced_io_analysis;
}

static std::string enum_text(const std::string &domain, int value)
{
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    auto it = texts.find({domain, value});
    // A value without a text reads as its number: 7 gives "7".
    return it == texts.end() ? std::to_string(value) : it->second;
}

// ---- atom enumeration texts ---------------------------------------------------

namespace
{
struct BUILT_IN_TEXT
{
    const char *user;  // "" when the value has no user text
    const char *debug; // "" when the value has no debug text
};

const std::map<std::pair<std::string, int>, BUILT_IN_TEXT> &built_in_texts()
{
    // Filled once, on the first call, from the definition file; #type turns the type's name into
    // the string half of the key.
    static const std::map<std::pair<std::string, int>, BUILT_IN_TEXT> s_texts = {
#define ASTR_TEXT(type, value, user, debug) {{#type, value}, {user, debug}},
#include "host/astr_texts.def"
#undef ASTR_TEXT
    };
    return s_texts;
}

// The design's text of a domain, else the built-in one of the type (the
// user or the debug text); false when neither has one.
bool find_text(const std::string &domain, const std::string &type, int value, bool debug,
               std::string &text)
{
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    // The most specific key comes first. For attribute 12 the user lookup tries "cga_enum.12",
    // then the design's text for the value's type, then the built-in one.
    auto designed = texts.find({domain, value});
    if (designed != texts.end())
    {
        text = designed->second;
        return true;
    }
    // Without a type name there is nothing further to look up, so only a design text under the
    // domain could have answered.
    if (type.empty())
        return false;
    // A plain user lookup passes the type as its domain, which was already tried above.
    if (domain != type)
    {
        // Debug lookups use the ".debug" key, so a design's user text is never returned as a debug
        // text.
        auto typed = texts.find({debug ? type + ".debug" : type, value});
        if (typed != texts.end())
        {
            text = typed->second;
            return true;
        }
    }
    auto built_in = built_in_texts().find({type, value});
    if (built_in == built_in_texts().end())
        return false;
    const char *found = debug ? built_in->second.debug : built_in->second.user;
    // An entry may carry just one of its two texts. The empty one counts as missing, which lets
    // callers fall back to the number instead of showing a blank.
    if (!*found)
        return false;
    text = found;
    return true;
}

std::string attribute_domain(int attribute, bool debug)
{
    // Attribute 12 gives "cga_enum.12", or "cga_enum.12.debug" for debug texts.
    return "cga_enum." + std::to_string(attribute) + (debug ? ".debug" : "");
}
} // namespace

std::string astr_get_user_string(const char *enum_type, int value)
{
    std::string text;
    return find_text(enum_type, enum_type, value, false, text) ? text : std::to_string(value);
}

bool astr_has_user_string(const char *enum_type, int value)
{
    std::string text;
    // Uses the same search as astr_get_user_string, so false means that function would return the
    // bare number.
    return find_text(enum_type, enum_type, value, false, text);
}

std::string astr_get_debug_string(const char *enum_type, int value)
{
    const std::string type = enum_type;
    std::string text;
    return find_text(type + ".debug", type, value, true, text) ? text : std::to_string(value);
}

bool astr_get_enum_data_user_string(int attribute, int value, std::string &text)
{
    // Unlike the debug counterpart below, a miss writes no number and leaves text as it was.
    return find_text(attribute_domain(attribute, false), cga_enum_value_type(attribute), value,
                     false, text);
}

void astr_get_enum_data_debug_string(int attribute, int value, std::string &text)
{
    if (!find_text(attribute_domain(attribute, true), cga_enum_value_type(attribute), value, true,
                   text))
        text = std::to_string(value);
}

std::string dstr_get_user_string(const char *domain, int value)
{
    const HOST_MODEL &model = host_model();
    // The view makes the comparisons below compare characters; == on two const char pointers would
    // compare addresses.
    const std::string_view name(domain);
    if (name == DSTR_PART_DOMAIN)
    {
        auto part = model.parts.find(value);
        if (part != model.parts.end())
            return part->second.name;
    }
    else if (name == DSTR_FAMILY_DOMAIN)
    {
        auto family = model.families.find(value);
        // A family known without a name falls through to the design's texts and then to its
        // number, whereas a known part's name is returned as it stands.
        if (family != model.families.end() && !family->second.name.empty())
            return family->second.name;
    }
    return enum_text(domain, value);
}

std::string dstr_get_debug_string(const char *domain, int value)
{
    // Part and family names are not consulted here, so a known part without a debug text in the
    // design reads as its number.
    return enum_text(std::string(domain) + ".debug", value);
}
