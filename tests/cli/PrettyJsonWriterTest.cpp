// JSON written as it is made: the same text as nlohmann's dump(1) of the whole tree, in blocks, stopping when the sink refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/lib/PrettyJsonWriter.h"

namespace gerolan {
namespace {

using Json = nlohmann::ordered_json;

// Writes `tree` through the writer: its containers `opened` levels deep by open and close, the
// values below them whole.
void writeTree(PrettyJsonWriter& out, const Json& tree, int opened, const std::string* key = nullptr) {
    if (opened == 0 || !tree.is_structured()) {
        key != nullptr ? out.member(*key, tree) : out.value(tree);
        return;
    }
    if (tree.is_object()) {
        key != nullptr ? out.openObject(*key) : out.openObject();
        for (const auto& [name, value] : tree.items()) writeTree(out, value, opened - 1, &name);
    } else {
        key != nullptr ? out.openArray(*key) : out.openArray();
        for (const Json& value : tree) writeTree(out, value, opened - 1);
    }
    out.close();
}

TEST(PrettyJsonWriter, WritesTheTextOfTheWholeTreesDump) {
    const Json trees[] = {
        Json::object(),
        Json::array(),
        Json(5),
        Json::parse(R"({"a": {}, "b": [], "c": [[]], "d": [{}], "e": [[[], {}], {"f": []}]})"),
        {{"text", "quote \" backslash \\ line\nend tab\t \u0001 \u00df"}, {"k\"ey", "\n"}, {"", nullptr}},
        {{"numbers", {0.1, 1.0, -0.0, 1e-7, 1e300, -0.16666666666666674, 123456789012345678, -3, std::nan("")}},
         {"flags", {true, false, nullptr}}},
        {{"x1", {-1.5, 0.5}}, {"nodes", {{"san1", {{0.8, nullptr}, {nullptr, 1.25}}}}},
         {"boundaries", {{"undercut1", {{{0.1, 0.2}, {0.3, 0.4}}}}, {"san1=0", Json::array()}}},
         {"summary", {"0.0 % of the plane", "The sound region covers 5.0 %"}}},
    };
    for (const Json& tree : trees)
        for (int opened : {0, 1, 2, 3, 10}) {
            SCOPED_TRACE(tree.dump() + ", opened " + std::to_string(opened));
            StringSink sink;
            PrettyJsonWriter out(sink);
            writeTree(out, tree, opened);
            ASSERT_TRUE(out.finish());
            EXPECT_EQ(sink.text, tree.dump(1) + "\n");
        }
}

// Refuses every block after the first.
class FullDiskSink final : public ByteSink {
public:
    bool write(const char*, std::size_t size) override {
        ++writes;
        bytes += size;
        return writes == 1;
    }
    int writes = 0;
    std::size_t bytes = 0;
};

TEST(PrettyJsonWriter, StopsAtTheFirstBlockTheSinkRefuses) {
    FullDiskSink sink;
    PrettyJsonWriter out(sink);
    out.openArray();
    for (int k = 0; k < 100000; ++k) out.value(k * 0.1);
    EXPECT_TRUE(out.failed());
    out.close();
    EXPECT_FALSE(out.finish());
    EXPECT_EQ(sink.writes, 2);
    EXPECT_LT(sink.bytes, 200000u) << "the text is handed over in blocks";
}

} // namespace
} // namespace gerolan
