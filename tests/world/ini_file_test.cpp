#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/ini_reference.h"
#include "support/temp_folder.h"
#include "world/ini_file.h"

namespace sh {

namespace {

std::optional<std::string> lookup(const IniFile& f, const std::string& section, const std::string& key) {
    const auto v = f.find(section, key);
    if (!v) return std::nullopt;
    return std::string(*v);
}

}  // namespace

TEST(IniFile, LooksUpByPlainSearchRules) {
    const IniFile f(
        std::string("Name=Before\r\n"  // a key before its header is never used
                    "[1]\r\nName=Alpha\r\nFame=40\r\n"
                    "[2]\r\nName=Beta\r\n"  // no Fame: taken from section 3
                    "[3]\r\nFame=70\r\nXN=Tail\r\n"
                    "[11]\r\nName=Eleven\r\n"
                    "[1]\r\nName=Duplicate\r\n"   // a repeated header never wins over the first
                    "[4]\r\nName=\r\nFame=5\r\n"  // an empty value is empty
                    "[5]\r\nName=CR only\rFame=9\r"
                    "[6]\r\nNote=see [7] below\r\nName=Six\r\n"
                    "[7]\r\nName=Seven\r\n"));
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"1", "Name", "Alpha"},      {"1", "Fame", "40"},  {"2", "Fame", "70"},
        {"11", "Name", "Eleven"},  // "[1]" is not part of "[11]"
        {"3", "N", "Tail"},        // "N=" is found inside "XN="
        {"4", "Name", ""},           {"4", "Fame", "5"},   {"5", "Name", "CR only"},
        {"5", "Fame", "9"},          {"7", "Name", "Six"},  // the header text inside a value counts
        {"8", "Name", std::nullopt},                        // no such header
        {"7", "Fame", std::nullopt},                        // no key after the header
        {"", "Name", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(lookup(f, c.section, c.key), c.value);
    }
}

TEST(IniFile, EndOfFileWithoutFinalLineEnd) {
    struct Case {
        const char* text;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"[1]\r\nN=Last", "Last"},  // value runs to the end of the text
        {"[1]\r\nN=L", "L"},        // one character before the end
        {"[1]\r\nN=", ""},          // "N=" ends the file: an empty value, nothing read past it
        {"[1]\r\nN", std::nullopt}, {"[1]", std::nullopt}, {"[1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A heap copy of exactly the text, so a read past its end shows under the sanitizers.
        const IniFile f{std::string(c.text)};
        EXPECT_EQ(lookup(f, "1", "N"), c.value);
    }
}

TEST(IniFile, TextIsCutAndNumbersReadLikeTheDataMeansThem) {
    const IniFile f(std::string("[1]\r\nN=Abcdefghijklmnopqrstuvwxy\r\nF=-12x\r\n"));
    EXPECT_EQ(f.text("1", "N", 20), "Abcdefghijklmnopqrst");
    EXPECT_EQ(f.text("1", "N", 100), "Abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(f.text("2", "N", 20), "");
    EXPECT_EQ(f.integer("1", "F"), -12);
    EXPECT_EQ(f.integer("1", "Missing"), 0);

    struct Case {
        const char* value;
        int number;
    };
    const Case cases[] = {
        {"42", 42},
        {"+7", 7},
        {"-0", 0},
        {" \t19", 19},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"\r\n5", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInteger(c.value), c.number) << '"' << c.value << '"';
}

TEST(IniFile, MissingOrEmptyFileFailsEveryLookup) {
    const test::TempFolder dir("safehands-ini");
    dir.write("empty.ini", "");
    dir.write("full.ini", "[1]\r\nN=Ok\r\n");

    for (const std::string& path : {dir.file("empty.ini"), dir.file("missing.ini")}) {
        const IniFile f = IniFile::load(path);
        EXPECT_TRUE(f.empty()) << path;
        EXPECT_EQ(f.find("1", "N"), std::nullopt);
        EXPECT_EQ(f.integer("1", "N"), 0);
    }
    EXPECT_EQ(IniFile::load(dir.file("full.ini")).text("1", "N", 20), "Ok");
}

// Files built from pieces chosen to trip an index: repeated and nested headers, header texts in
// values, keys that end other keys, stray brackets and equals signs, every kind of line end.
TEST(IniFile, IndexAgreesWithPlainSearchOnAdversarialFiles) {
    const std::string longName(70, 'L');  // past the indexed name length
    const std::vector<std::string> sections = {"1", "11", "2", "21", "", "x]", "a[b", "[", "1]", "=", longName};
    const std::vector<std::string> keys = {"N", "XN", "Name", "Na", "", "=", "N=N", "]", "Fame"};
    const std::vector<std::string> ends = {"\r\n", "\r\n", "\r", "\n", ""};
    const std::vector<std::string> values = {"v", "", "[1]", "N=", "[11]x", "=", "1", "Long value \r\n", "[", "]"};

    std::mt19937 gen(20240611);
    auto pick = [&](const std::vector<std::string>& v) { return v[gen() % v.size()]; };
    for (int file = 0; file < 1500; ++file) {
        std::string text;
        const int pieces = static_cast<int>(gen() % 24);
        for (int i = 0; i < pieces; ++i) {
            switch (gen() % 5) {
                case 0:
                case 1: text += "[" + pick(sections) + "]" + pick(ends); break;
                case 2:
                case 3: text += pick(keys) + "=" + pick(values) + pick(ends); break;
                default: text += pick(values); break;
            }
        }
        const IniFile original(text);
        const IniFile f = original;  // copies answer the same
        std::vector<std::string> asked = sections;
        // Names cut from the text itself: anything it holds between two positions.
        for (int i = 0; i < 4 && !text.empty(); ++i) {
            const std::size_t at = gen() % text.size();
            asked.push_back(text.substr(at, gen() % 6));
        }
        for (const std::string& s : asked) {
            for (const std::string& k : keys) {
                ASSERT_EQ(lookup(f, s, k), plainLookup(text, s, k))
                    << "file #" << file << " section '" << s << "' key '" << k << "'\n"
                    << text;
            }
        }
    }
}

}  // namespace sh
