#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// Which of ingame's folders each folder includes from (its own folder left out).
Graph FolderIncludes(const fs::path& ingame) {
    Graph graph;
    const std::regex include(R"re(^\s*#\s*include\s*"ingame/([^/"]+)/)re");
    for (const auto& entry : fs::recursive_directory_iterator(ingame)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string folder = fs::relative(entry.path(), ingame).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && m[1] != folder)
                graph[folder].insert(m[1]);
    }
    return graph;
}

// The first cycle found, as a path that ends where it starts; empty when there is none.
std::vector<std::string> FindCycle(const Graph& graph) {
    std::map<std::string, int> state; // 1 on the path, 2 done
    std::vector<std::string> path, cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        if (auto it = graph.find(node); it != graph.end())
            for (const auto& next : it->second) {
                if (state[next] == 1) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next))
                    return true;
            }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, _] : graph)
        if (state[node] == 0 && visit(node))
            break;
    return cycle;
}

std::string Describe(const Graph& graph) {
    std::string out;
    for (const auto& [from, to] : graph) {
        out += from + " ->";
        for (const auto& t : to)
            out += " " + t;
        out += "\n";
    }
    return out;
}

// The in-game folders include one way: shared pieces live low (common, messages, rail, sound, flight), the
// board on top, and no folder reaches back up into one that includes it.
TEST(FolderIncludeTest, InGameFoldersIncludeOneWay) {
    const Graph graph = FolderIncludes(TestSupport::SourceDir() / "ingame");
    ASSERT_FALSE(graph.empty());
    const auto cycle = FindCycle(graph);
    std::string shown;
    for (const auto& node : cycle)
        shown += (shown.empty() ? "" : " -> ") + node;
    EXPECT_TRUE(cycle.empty()) << "folder cycle: " << shown << "\n" << Describe(graph);
}

TEST(FolderIncludeTest, FindsACycle) {
    const Graph graph{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    EXPECT_EQ(FindCycle(graph), (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_TRUE(FindCycle({{"a", {"b"}}, {"b", {}}}).empty());
}

} // namespace
