// Tests of the flat JSON store and the one-pass document reader: values as
// kept, members in key order, repeated members, the streamed arrays handed
// over in document order, and the fast parser giving the same elements, errors
// and places as the reference parser on valid and broken texts alike.
#include "tools/loader/json_stream.h"
#include "tools/loader/json_tape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace design_loader;

// A value written back as text: integers marked i (signed) or u (unsigned),
// raw numbers r"...", members in iteration order.
std::string dump(JSON_VALUE value)
{
    // There is no default branch, so every kind the switch does not return from ends at the
    // question mark after it.
    switch (value.kind())
    {
    case JSON_KIND::NUL:
        return "null";
    case JSON_KIND::BOOLEAN:
        return value.get_bool() ? "true" : "false";
    case JSON_KIND::INTEGER:
        // The prefix keeps the signed and unsigned kinds apart in the compared text: 1 shows as u1
        // and -2 as i-2, so a parser that stored the right number under the wrong kind would still
        // fail.
        return "i" + value.integer_text();
    case JSON_KIND::UNSIGNED:
        return "u" + value.integer_text();
    case JSON_KIND::RAW_NUMBER:
        // Raw numbers keep their spelling, so 1e3 does not show as 1000 and 1.0 does not show as
        // 1.
        return "r\"" + std::string(value.raw_number_text()) + "\"";
    case JSON_KIND::STRING:
    {
        std::string shown = "\"";
        // The bytes are taken as unsigned char because a signed char would make bytes above 0x7F
        // negative; they would then pass the test below and be escaped instead of being copied.
        for (unsigned char c : value.text())
        {
            if (c < 0x20)
            {
                // A backslash, the letter u, four hex digits and the closing zero take 7 bytes, so
                // 8 are enough for values below 0x20.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                shown += escaped;
            }
            else
                shown += static_cast<char>(c);
        }
        return shown + "\"";
    }
    case JSON_KIND::ARRAY:
    {
        // The text holds just the opening bracket until the first element is added, so a size
        // above 1 means that a comma is due. Objects use the same test.
        std::string shown = "[";
        for (JSON_VALUE element : value.array())
            shown += (shown.size() > 1 ? "," : "") + dump(element);
        return shown + "]";
    }
    case JSON_KIND::OBJECT:
    {
        std::string shown = "{";
        for (const auto &member : value.object())
            shown += (shown.size() > 1 ? "," : "") + std::string(member.first) + ":" +
                     dump(member.second);
        return shown + "}";
    }
    // A key is not expected where a value is read; it shows as a question mark, which spoils the
    // compared text without ending the run.
    case JSON_KIND::KEY:
        break;
    }
    return "?";
}

struct STOP
{
    // Becomes the end of the log after the word stop, so the wording of a refusal is compared as
    // well.
    std::string what;
};

// Records what the reader is given. Like the loader, it refuses a scalar
// element and an element with a member "fail", and a format other than "f".
class RECORDER : public JSON_STREAM_HANDLER
{
  public:
    void on_format(JSON_VALUE value) override
    {
        // Logged before the check, so a refused format still leaves its line and the log shows
        // that the callback came ahead of the stop.
        log += "format " + dump(value) + "\n";
        if (!value.is_string() || value.text() != "f")
            throw STOP{"bad format"};
    }
    void on_stream_start(JSON_STREAM_ENUM stream) override
    {
        // Streams show as plain numbers. In the expected texts below, 0 is atoms, 1 is
        // connections, 2 is the nodes of routing and 3 is the locations of the die.
        log += "start " + std::to_string(stream) + "\n";
    }
    void on_element(JSON_STREAM_ENUM stream, JSON_VALUE value, size_t position) override
    {
        // The element is turned into text during the callback, so the recorder holds no value
        // after it returns.
        log += "element " + std::to_string(stream) + " " + std::to_string(position) + " " +
               dump(value) + "\n";
        // Arrays pass, so an element such as [2] is recorded and reading goes on.
        if (!value.is_object() && !value.is_array())
            throw STOP{"scalar element"};
        // The kind is tested first because arrays also get this far and have no members to look
        // up. Only the element's own members count, and their value does not matter: a "fail"
        // holding null stops the reading too.
        if (value.is_object() && value.object().count("fail"))
            throw STOP{"failed element"};
    }
    void on_stream_end(JSON_STREAM_ENUM stream) override
    {
        log += "end " + std::to_string(stream) + "\n";
    }
    [[noreturn]] void fail_at(const std::string &path, const std::string &message) override
    {
        // Throwing keeps the promise never to return to the reader. Path and message join into one
        // text, such as "/atoms: duplicate member".
        throw STOP{path + ": " + message};
    }

    // Filled in the order of the calls and finished by read() with the outcome, so comparing one
    // string checks the events, their order and the way the reading ended.
    std::string log;
};

// Everything a text gives through one parser.
std::string read(const std::string &text, JSON_PARSER parser)
{
    // Declared outside the try block so that the events logged before a throw are still there when
    // a handler adds its line.
    RECORDER recorder;
    JSON_TAPE kept;
    try
    {
        read_json_stream(JSON_TEXT(text), recorder, kept, parser);
        // Reached only when the whole text was read, so a "kept" line marks success and the kept
        // tape is not dumped after an error.
        recorder.log += "kept " + dump(kept.root());
    }
    catch (const STOP &stop)
    {
        recorder.log += "stop " + stop.what;
    }
    catch (const JSON_SYNTAX_ERROR &error)
    {
        // Both the position and the parser's own message enter the log, so two parsers that refuse
        // a text at different places, or for different reasons, do not compare equal.
        recorder.log += "syntax " + std::to_string(error.position) + " " + error.parser_message;
    }
    return recorder.log;
}

// Reads the text once with each parser, using a new recorder and tape each time. Callers that know
// the right answer compare the returned log with it; the others rely on the comparison made here.
std::string read_both(const std::string &text)
{
    const std::string fast = read(text, JSON_PARSER::FAST);
    const std::string reference = read(text, JSON_PARSER::REFERENCE);
    // A fatal assertion cannot be used in a function that returns a value, so a difference is
    // reported with its text and the caller goes on.
    EXPECT_EQ(fast, reference) << "text: " << text;
    return fast;
}

TEST(JsonTape, KeepsValuesAsWrittenAndMembersInKeyOrder)
{
    // The numbers stand at the edges of the integer kinds: 18446744073709551615 is the largest
    // unsigned 64-bit value and stays an integer, while one more becomes a raw number;
    // -9223372036854775808 is the smallest signed one, and one less becomes raw. A minus sign
    // makes even zero signed, so -0 gives i0 and 0 gives u0. In the key order, Z comes before a,
    // and a before aa.
    EXPECT_EQ(read_both(R"({"format": "f", "b": [1, -2, 18446744073709551615, 18446744073709551616,
        -9223372036854775808, -9223372036854775809, 1e3, 1.0, -0, 0], "a": {"z": null, "Z": true,
        "": false, "y": "t\u00e9\n\"x\\", "aa": {}, "a": []}})"),
              "format \"f\"\n"
              "kept {a:{:false,Z:true,a:[],aa:{},y:\"t\xC3\xA9\\u000a\"x\\\",z:null},"
              "b:[u1,i-2,u18446744073709551615,r\"18446744073709551616\","
              "i-9223372036854775808,r\"-9223372036854775809\",r\"1e3\",r\"1.0\",i0,u0],"
              "format:\"f\"}");
    // Member names compare byte by byte: bytes above 0x7F after the ASCII ones.
    EXPECT_EQ(read_both("{\"\xC3\xA9\": 1, \"z\": 2, \"\\u0000\": 3}"),
              std::string("kept {") + std::string(1, '\0') + ":u3,z:u2,\xC3\xA9:u1}");
}

TEST(JsonTape, FindsMembersAndIndexesElements)
{
    JSON_TAPE tape;
    for (int round = 0; round < 2; ++round)
    {
        // The second round reuses the cleared tape.
        tape.clear();
        // The names are added as m, c, x, a and list, which is not their sorted order, so the
        // order checked at the end has to come from the tape.
        tape.begin_object();
        for (const char *name : {"m", "c", "x", "a"})
        {
            ASSERT_TRUE(tape.key(name));
            // Each text repeats its own name, so a lookup that landed on a neighbouring member
            // would return a visibly wrong value.
            tape.string_value(std::string(name) + "!");
        }
        ASSERT_TRUE(tape.key("list"));
        tape.begin_array();
        tape.uint_value(7);
        // An empty object between two scalars checks that indexing counts a whole container as one
        // element; otherwise list[2] and back() would miss the 2.5.
        tape.begin_object();
        tape.end_object();
        tape.raw_number("2.5");
        tape.end_array();
        tape.end_object();
        const JSON_OBJECT object = tape.root().object();
        EXPECT_EQ(object.size(), 5u);
        EXPECT_EQ(object.count("x"), 1u);
        // The name b would sort between a and c, and zz after the last member x, so the two failed
        // lookups cover a gap inside the object and a place past its end.
        EXPECT_EQ(object.count("b"), 0u);
        EXPECT_TRUE(object.find("zz") == object.end());
        EXPECT_EQ(object.find("c")->second.text(), "c!");
        const JSON_ARRAY list = object.find("list")->second.array();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].get_uint64(), 7u);
        EXPECT_TRUE(list[1].is_object() && list[1].object().empty());
        EXPECT_EQ(list.back().raw_number_text(), "2.5");
        // A value written as unsigned answers yes to both questions: unsigned is a special case of
        // integer here, not its opposite.
        EXPECT_TRUE(list[0].is_number_integer() && list[0].is_number_unsigned());
        std::string order;
        for (const auto &member : object)
            order += std::string(member.first) + " ";
        EXPECT_EQ(order, "a c list m x ");
    }
}

TEST(JsonTape, RefusesRepeatedMembersInSmallAndLargeObjects)
{
    // Names are added one at a time, so the larger objects also pass through the smaller sizes
    // while they grow. The sizes 16 and 17 are neighbours, to cover a step between them.
    for (int members : {3, 16, 17, 200})
    {
        JSON_TAPE tape;
        tape.begin_object();
        for (int i = 0; i < members; ++i)
        {
            ASSERT_TRUE(tape.key("k" + std::to_string(i)));
            tape.int_value(-i);
        }
        // The first and the last name are both tried again, so a check that looked at only one end
        // of the object would be caught.
        EXPECT_FALSE(tape.key("k0")) << members;
        EXPECT_FALSE(tape.key("k" + std::to_string(members - 1))) << members;
        ASSERT_TRUE(tape.key("other"));
        tape.null_value();
        tape.end_object();
        // The two refused names must leave nothing behind: with 3 members the size is 4, for
        // "other" alone, and not 6.
        EXPECT_EQ(tape.root().object().size(), static_cast<size_t>(members) + 1);
        EXPECT_EQ(tape.root().object().find("k1")->second.get_int64(), -1);
    }
}

TEST(JsonStream, HandsOverTheStreamedArraysInDocumentOrder)
{
    // A streamed array leaves null under its name on the kept tape, while its neighbours dmsk and
    // x stay. The whole path decides: the atoms inside "other" are kept as [u5] and cause no
    // events. An empty streamed array still gives a start and an end.
    EXPECT_EQ(read_both(R"({"connections": [{"c": 0}], "format": "f",
        "device": {"die": {"dmsk": true, "locations": [{"l": 1}, {"l": 2}], "x": 1}},
        "atoms": [{"id": 1}, [2]], "routing": {"nodes": []}, "other": {"atoms": [5]}})"),
              "start 1\nelement 1 0 {c:u0}\nend 1\nformat \"f\"\n"
              "start 3\nelement 3 0 {l:u1}\nelement 3 1 {l:u2}\nend 3\n"
              "start 0\nelement 0 0 {id:u1}\nelement 0 1 [u2]\nend 0\nstart 2\nend 2\n"
              "kept {atoms:null,connections:null,device:{die:{dmsk:true,locations:null,x:u1}},"
              "format:\"f\",other:{atoms:[u5]},routing:{nodes:null}}");
    // Only arrays stream; anything else stays on the kept tape.
    EXPECT_EQ(read_both(R"({"atoms": {"a": 1}, "routing": [{"nodes": [1]}], "device": null})"),
              "kept {atoms:{a:u1},device:null,routing:[{nodes:[u1]}]}");
}

TEST(JsonStream, ReportsRepeatedMembersAndNestingAtTheirPaths)
{
    // Paths are written as JSON Pointers, where ~ becomes ~0 and / becomes ~1, so a~/b shows as
    // a~0~1b. The second element is refused while it is still being read, so no element line
    // appears for it.
    EXPECT_EQ(read_both(R"({"atoms": [{"id": 1}, {"id": 2, "x": {"a~/b": 1, "a~/b": 2}}]})"),
              "start 0\nelement 0 0 {id:u1}\nstop /atoms/1/x/a~0~1b: duplicate member");
    // The repeated name is refused before its array opens: there is no second start line, and the
    // element with "fail" is never handed over.
    EXPECT_EQ(read_both(R"({"atoms": [], "x": 1, "atoms": [{"fail": 1}]})"),
              "start 0\nend 0\nstop /atoms: duplicate member");
    std::string deep = "{\"atoms\": [";
    // The outer object and the atoms array are two levels, so 63 more brackets make 65, one above
    // the limit.
    for (int i = 0; i < 63; ++i)
        deep += "[";
    EXPECT_EQ(
        read_both(deep + "1" + std::string(63, ']') + "]}"), "start 0\nstop /atoms/0" +
                                                                 []
                                                                 {
                                                                     std::string path;
                                                                     // The first extra bracket is already /atoms/0, so
                                                                     // the 63rd, where the limit is passed, lies 62 steps
                                                                     // further down.
                                                                     for (int i = 0; i < 62; ++i)
                                                                         path += "/0";
                                                                     return path;
                                                                 }() +
                                                                 ": nesting deeper than 64 levels");
    std::string fine = "{\"atoms\": [";
    // One bracket fewer gives exactly 64 levels, which is accepted. The first 22 characters reach
    // just past the two opening brackets of the element, enough to show that it was handed over.
    for (int i = 0; i < 62; ++i)
        fine += "[";
    EXPECT_EQ(read_both(fine + "1" + std::string(62, ']') + "]}").substr(0, 22),
              "start 0\nelement 0 0 [[");
}

// Texts on which a careless fast parser would part from the reference one:
// every text gives the same events and the same error on both.
TEST(JsonStream, AgreesWithTheReferenceParserOnBrokenTexts)
{
    // Texts containing a zero byte are given with their length, 9 and 8 bytes, because a plain
    // literal would be cut at the zero. Some texts put an error after an element with "fail", so
    // both parsers must also agree on whether the handler's stop or the syntax error comes first.
    const std::vector<std::string> texts = {
        "",
        " ",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        "{}",
        "{} ",
        "{} x",
        "{}}",
        "{} {}",
        "[]",
        "5",
        "\"x\"",
        "null",
        "{",
        "}",
        "{\"a\"}",
        "{\"a\":}",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "{,}",
        "{\"a\":1 \"b\":2}",
        "{1:2}",
        "{\"a\":[1,]}",
        "{\"a\":[,1]}",
        "{\"a\":[1 2]}",
        "{\"a\":[}",
        "{\"a\":{]}",
        "{\"a\":01}",
        "{\"a\":-}",
        "{\"a\":1.}",
        "{\"a\":.5}",
        "{\"a\":1e}",
        "{\"a\":1e+}",
        "{\"a\":1E-5}",
        "{\"a\":-0.0e0}",
        "{\"a\":+1}",
        "{\"a\":1e400}",
        "{\"a\":-1e400}",
        "{\"a\":123456789012345678901234567890}",
        "{\"a\":0x10}",
        "{\"a\":1.5.3}",
        "{\"a\":tru}",
        "{\"a\":true1}",
        "{\"a\":nulll}",
        "{\"a\":falsey}",
        "{\"a\":True}",
        "{\"a\":NaN}",
        "{\"a\":Infinity}",
        "{\"a\":\"x\"y}",
        "{\"a\":\"\\x\"}",
        "{\"a\":\"\\u12\"}",
        "{\"a\":\"\\u12G4\"}",
        "{\"a\":\"\\ud800\"}",
        "{\"a\":\"\\ud800x\"}",
        "{\"a\":\"\\ud800\\u0041\"}",
        "{\"a\":\"\\udc00\"}",
        "{\"a\":\"\\ud83d\\ude00\"}",
        "{\"a\":\"\\u0000\"}",
        "{\"a\":\"tab\there\"}",
        "{\"a\":\"nl\nhere\"}",
        "{\"a\":\"\x7F\"}",
        "{\"a\":\"\xC3\xA9\"}",
        "{\"a\":\"\xC3\"}",
        "{\"a\":\"\xC0\xAF\"}",
        "{\"a\":\"\xED\xA0\x80\"}",
        "{\"a\":\"\xF4\x90\x80\x80\"}",
        "{\"a\":\"\xF0\x9F\x98\x80\"}",
        "{\"a\":\"\xFF\"}",
        "{\"a\":1}\xC3\xA9",
        std::string("{\"a\":\"\0\"}", 9),
        std::string("{\"a\":1\0}", 8),
        "{\"a\":\"unclosed}",
        "{\"a\" : 1 , \"b\" :\t[ true ,false\r\n, null ] }",
        "{\"a\":/*c*/1}",
        "{\"a\":1}//",
        "{\"\\ud800\":1}",
        "{\"\\u0041\":1,\"A\":2}",
        "{\"a\":\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"}",
        "{\"format\": \"g\" x}",
        "{\"format\": \"f\" x}",
        "{\"format\": 5x}",
        "{\"format\": {}}",
        "{\"format\": tru}",
        "{\"format\": \"f\", \"format\": 1}",
        "{\"atoms\": [1x]}",
        "{\"atoms\": [01]}",
        "{\"atoms\": [0-1]}",
        "{\"atoms\": [truex]}",
        "{\"atoms\": [\"a\"\"b\"]}",
        "{\"atoms\": [{}x]}",
        "{\"atoms\": [{} {}]}",
        "{\"atoms\": [{},]}",
        "{\"atoms\": [{}}",
        "{\"atoms\": [{\"fail\":1} x]}",
        "{\"atoms\": [{\"fail\":1]}",
        "{\"atoms\": [{\"a\":1, \"a\" 2}]}",
        "{\"atoms\": [{\"a\":1, \"a\"}]}",
        "{\"atoms\": [{\"a\":1, \"b\" 2}]}",
        "{\"atoms\": [{}], \"atoms\" 1}",
        "{\"atoms\": [{}], \"x\": [1 2]}",
        "{\"atoms\": [{}], \"x\": \"\\q\"}",
        "{\"atoms\": [{}], \"x\": 1.e5}",
        "{\"atoms\": [{}]} {",
        "{\"atoms\": [{}]}]",
        "{\"atoms\": [{}]",
        "{\"atoms\": [{}",
        "{\"atoms\": [{}], \"x\": \"\xFF\"}",
        "{\"atoms\": [{}], \"x\": \"unclosed}",
        "{\"atoms\": [{\"fail\": 1}], \"x\": \"\xFF\"}",
        "{\"atoms\": [{\"fail\": 1}]",
        "{\"atoms\": [[[[[]]]]], \"device\": {\"die\": {\"locations\": [1]}}}",
        "{\"routing\": {\"nodes\": [{}], \"nodes\": []}}",
        "{\"routing\": {\"nodes\": [{}]}, \"routing\": 1}",
    };
    // No expected text is given, so this loop checks agreement only: a text that both parsers
    // wrongly accepted in the same way would pass.
    for (const std::string &text : texts)
        read_both(text);
}

// Small changes of a valid document, byte by byte: both parsers must see the
// same elements and stop at the same place for the same reason.
TEST(JsonStream, AgreesWithTheReferenceParserOnChangedDocuments)
{
    // Unchanged, this document stops at its second atom because of "fail". Changes that break that
    // name let the reading go on to the connections and the locations, so the later parts are
    // reached as well.
    const std::string base =
        "{\"format\": \"f\", \"atoms\": [{\"id\": 1, \"name\": \"a\\u00e9\", \"v\": [1.5, -2, "
        "true]}, {\"id\": 2, \"fail\": null}], \"connections\": [{\"from\": [1, 0, 0]}], "
        "\"device\": {\"die\": {\"locations\": [{\"l\": 1e3}]}}, \"x\": {\"k\": \"v\"}}";
    // The loop goes by the array's size, so the zero byte is a replacement like the others and
    // does not end the list.
    const char replacements[] = {'{', '}', '[', ']', ',', ':', '"',  '\\', ' ',    '0',
                                 '1', '-', '.', 'e', 't', 'x', '\n', '\0', '\x80', '\xC3'};
    size_t cases = 0;
    for (size_t i = 0; i < base.size(); ++i)
    {
        std::string removed = base;
        removed.erase(i, 1);
        read_both(removed);
        // Every shorter beginning of the document is tried too, which covers a text ending in the
        // middle of a name, a number, an escape or a nested array.
        read_both(base.substr(0, i));
        for (char c : replacements)
        {
            std::string replaced = base;
            replaced[i] = c;
            read_both(replaced);
            std::string inserted = base;
            // The byte goes in front of position i, so no case adds one after the last closing
            // brace.
            inserted.insert(i, 1, c);
            read_both(inserted);
            cases += 2;
        }
        // Stops after the first byte position with a difference, since one fault would otherwise
        // be reported again for many later changes.
        if (::testing::Test::HasFailure())
            break;
    }
    // Guards against a loop that ran no case and so passed without testing anything.
    EXPECT_GT(cases, 0u);
}
} // namespace
