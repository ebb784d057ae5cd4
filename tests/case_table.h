/*
 * Turns a JSON file into a tree of values and hands its rows to parameterised tests. The path
 * leads to the file's bytes, then to a recursive descent parser whose methods share one cursor and
 * move it past what they take. Tests read the finished tree through typed accessors, which throw
 * std::runtime_error on a wrong type or an absent key, so a badly written row stops its test
 * instead of passing on a default. The two functions at the end get a table's rows and make a test
 * name from a row.
 */
#pragma once

// The shared case tables of tests/cases/: JSON files that the desktop's tests and the page's
// tests both read, so that both front ends are held to the same rows. A small reader of the
// JSON they are written in (objects keep their keys in the order written), and the path of
// each table, given by the build as TOVRANE_CASES_DIR.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrane::testing {

// One slot stands ready for each kind of content, and type_ says which one counts; the rest keep
// their defaults. A copy takes the whole subtree with it, so a test can hold a row after the tree
// it came from is gone.
class Json {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type() const { return type_; }
    // Throws where this value is not an object, since Find checks the type first. A key whose
    // value is null counts as present.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    bool Bool() const { return Want(Type::Bool).bool_; }
    double Number() const { return Want(Type::Number).number_; }
    // Drops the fraction towards zero, so 3.7 gives 3; the number must fit an int.
    int Int() const { return static_cast<int>(Number()); }
    const std::string& String() const { return Want(Type::String).string_; }
    // The reference points into this value and lasts only as long as it does. CaseRows therefore
    // returns a copy of the vector, as its tree is a temporary.
    const std::vector<Json>& Array() const { return Want(Type::Array).array_; }
    const std::vector<std::pair<std::string, Json>>& Object() const {
        return Want(Type::Object).object_;
    }
    const Json& operator[](std::string_view key) const {
        const Json* found = Find(key);
        if (found == nullptr)
            throw std::runtime_error("no key \"" + std::string(key) + "\"");
        return *found;
    }
    // The string at `key`, or `otherwise` where there is none.
    std::string StringOr(std::string_view key, std::string otherwise) const {
        const Json* found = Find(key);
        // Only an absent key gives `otherwise`; a key that holds null or a number throws in
        // String().
        return found == nullptr ? otherwise : found->String();
    }

    static Json Parse(std::string_view text) {
        Parser parser{text};
        Json value = parser.Value();
        parser.Space();
        // The value must be the whole text: `{} x` leaves the cursor at byte 3 of 4 and fails
        // there.
        if (parser.at != text.size())
            parser.Fail("text after the value");
        return value;
    }

    static Json Read(const std::string& path) {
        // Binary mode keeps the bytes as stored, so the byte given in a parse error is the byte in
        // the file even where text mode would change line ends.
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::runtime_error("cannot read " + path);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return Parse(text);
    }

  private:
    const Json& Want(Type type) const {
        if (type_ != type)
            throw std::runtime_error("a JSON value of another type than the test reads");
        return *this;
    }
    // Searches in the order written, so the first of two equal keys wins: {"a":1,"a":2} reads as
    // 1. The pointer is into object_.
    const Json* Find(std::string_view key) const {
        for (const auto& [name, value] : Want(Type::Object).object_) {
            if (name == key)
                return &value;
        }
        return nullptr;
    }

    // Nested in Json so that it may fill the private slots directly. `at` never passes
    // text.size(), which Word needs, because substr throws when it starts beyond the end.
    struct Parser {
        std::string_view text;
        std::size_t at = 0;

        [[noreturn]] void Fail(const std::string& what) const {
            throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(at));
        }
        void Space() {
            while (at < text.size() &&
                   (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
                ++at;
        }
        // The space before `c` is skipped even when `c` does not follow.
        bool Take(char c) {
            Space();
            if (at < text.size() && text[at] == c) {
                ++at;
                return true;
            }
            return false;
        }
        void Expect(char c) {
            if (!Take(c))
                Fail(std::string("expected '") + c + "'");
        }
        // Skips no space, as it also looks for the second half of an escape inside a string, where
        // a space is content. Near the end substr gives a shorter piece, which simply compares
        // unequal.
        bool Word(std::string_view word) {
            if (text.substr(at, word.size()) != word)
                return false;
            at += word.size();
            return true;
        }
        Json Value() {
            Space();
            if (at >= text.size())
                Fail("expected a value");
            Json value;
            const char c = text[at];
            if (c == '{') {
                ++at;
                value.type_ = Type::Object;
                // The empty object is settled first because the loop demands a key. For the same
                // reason a comma before the closing brace fails: StringBody finds the brace where
                // it wants a quote.
                if (Take('}'))
                    return value;
                do {
                    Space();
                    std::string key = StringBody();
                    Expect(':');
                    value.object_.emplace_back(std::move(key), Value());
                } while (Take(','));
                Expect('}');
            } else if (c == '[') {
                ++at;
                value.type_ = Type::Array;
                if (Take(']'))
                    return value;
                do
                    value.array_.push_back(Value());
                while (Take(','));
                Expect(']');
            } else if (c == '"') {
                value.type_ = Type::String;
                value.string_ = StringBody();
            } else if (Word("true")) {
                value.type_ = Type::Bool;
                value.bool_ = true;
            } else if (Word("false")) {
                value.type_ = Type::Bool;
            } else if (Word("null")) {
                value.type_ = Type::Null;
            } else {
                const std::size_t start = at;
                while (at < text.size() &&
                       std::string_view("+-0123456789.eE").find(text[at]) != std::string_view::npos)
                    ++at;
                // Nothing taken means the character starts no value, such as the bracket in
                // `[1,]`.
                if (start == at)
                    Fail("expected a value");
                value.type_ = Type::Number;
                value.number_ = std::stod(std::string(text.substr(start, at - start)));
            }
            return value;
        }
        // Folds four hex digits, highest first: 00e9 goes 0, 0, 14, then 14 * 16 + 9 = 233. The
        // ranges are tried from the top down, since lower case lies above upper case and both
        // above the digits.
        unsigned Hex4() {
            if (at + 4 > text.size())
                Fail("a short \\u escape");
            unsigned unit = 0;
            for (int i = 0; i < 4; ++i) {
                const char h = text[at++];
                unit = unit * 16 + static_cast<unsigned>(h >= 'a'   ? h - 'a' + 10
                                                         : h >= 'A' ? h - 'A' + 10
                                                                    : h - '0');
            }
            return unit;
        }
        // Writes six bits to each following byte: 0xE9 becomes C3 A9. A surrogate left without its
        // partner takes the three-byte branch, so 0xD800 becomes ED A0 80.
        static void Utf8(std::string& out, char32_t point) {
            if (point < 0x80) {
                out += static_cast<char>(point);
            } else if (point < 0x800) {
                out += static_cast<char>(0xC0 | (point >> 6));
                out += static_cast<char>(0x80 | (point & 0x3F));
            } else if (point < 0x10000) {
                out += static_cast<char>(0xE0 | (point >> 12));
                out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (point & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (point >> 18));
                out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (point & 0x3F));
            }
        }
        // Starts on the opening quote and ends just past the closing one. Bytes other than escapes
        // are copied unchanged, so UTF-8 in the file stays as it is.
        std::string StringBody() {
            if (at >= text.size() || text[at] != '"')
                Fail("expected a string");
            ++at;
            std::string out;
            while (true) {
                if (at >= text.size())
                    Fail("an unended string");
                const char c = text[at++];
                if (c == '"')
                    return out;
                if (c != '\\') {
                    out += c;
                    continue;
                }
                if (at >= text.size())
                    Fail("an unended escape");
                const char e = text[at++];
                switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    char32_t point = Hex4();
                    if (point >= 0xD800 && point < 0xDC00 && Word("\\u")) {
                        const unsigned low = Hex4();
                        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
                    }
                    Utf8(out, point);
                    break;
                }
                default:
                    out += e;
                    break; // \" \\ \/
                }
            }
        }
    };

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> array_;
    std::vector<std::pair<std::string, Json>> object_;
};

// The rows of tests/cases/NAME.json, an array of objects.
inline std::vector<Json> CaseRows(const std::string& name) {
    return Json::Read(std::string(TOVRANE_CASES_DIR) + "/" + name + ".json").Array();
}

// A row's "name", for naming the test it becomes: letters and digits only.
inline std::string CaseName(const Json& row) {
    // gtest refuses two equal names in one suite, so rows must differ in more than spaces and
    // signs: "luck 1" and "luck-1" both become luck1.
    std::string name;
    for (const char c : row["name"].String()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
    }
    return name;
}

} // namespace tovrane::testing
