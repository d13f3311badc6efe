// Checks the source folders against the dependency rule that HACKING.md states as a table between
// "<!-- layers begin -->" and "<!-- layers end -->": what each folder under src/ may include of the
// other folders, what its tests may include besides, and whether it may include platform headers
// (a <...> header whose name ends in .h: the C++ library's own have no .h). Every folder's own
// files, support/ and GoogleTest are open to tests. `layers check HACKING.md SRC` prints each
// include that breaks the rule and fails, as it does for a folder the table does not know.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TLayer {
  std::vector<std::string> Includes;
  std::vector<std::string> TestsAlso;
  bool Platform = false;
};

std::vector<std::string> Words(const std::string& cell) {
  std::vector<std::string> words;
  std::istringstream in(cell);
  for (std::string word; std::getline(in >> std::ws, word, ',');) {
    word.erase(word.find_last_not_of(' ') + 1);
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  std::string cell;
  std::getline(in, cell, '|');  // before the first bar
  while (std::getline(in, cell, '|')) {
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

// The table's rows: folder, includes from, its tests also, platform headers (yes or no).
std::map<std::string, TLayer> ReadLayers(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, TLayer> layers;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("<!-- layers begin -->") != std::string::npos) inside = true;
    if (line.find("<!-- layers end -->") != std::string::npos) break;
    if (!inside || line.rfind("| `", 0) != 0) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() != 4) continue;
    auto name = [](std::string word) {
      word.erase(std::remove(word.begin(), word.end(), '`'), word.end());
      return word;
    };
    TLayer layer;
    for (const std::string& word : Words(cells[1])) layer.Includes.push_back(name(word));
    for (const std::string& word : Words(cells[2])) layer.TestsAlso.push_back(name(word));
    layer.Platform = cells[3] == "yes";
    layers[name(cells[0])] = layer;
  }
  return layers;
}

bool Has(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// What breaks the rule in one include line, or nothing.
std::string Fault(const std::string& folder, const TLayer& layer, bool test,
                  const std::string& line) {
  static const std::regex Local(R"(^\s*#\s*include\s+"([^/"]+)/[^"]*")");
  static const std::regex System(R"(^\s*#\s*include\s+<([^>]+)>)");
  std::smatch match;
  if (std::regex_search(line, match, Local)) {
    const std::string other = match[1];
    if (other == folder || Has(layer.Includes, other)) return {};
    if (test && (other == "support" || Has(layer.TestsAlso, other))) return {};
    return folder + "/ may not include " + other + "/";
  }
  if (std::regex_search(line, match, System)) {
    const std::string header = match[1];
    const bool platform = header.size() > 2 && header.compare(header.size() - 2, 2, ".h") == 0;
    if (!platform || layer.Platform) return {};
    if (test && (header.rfind("gtest/", 0) == 0 || header.rfind("gmock/", 0) == 0)) return {};
    return folder + "/ is pure: no platform header";
  }
  return {};
}

int Check(const std::string& rulesPath, const fs::path& sources) {
  const std::map<std::string, TLayer> layers = ReadLayers(rulesPath);
  if (layers.empty()) {
    std::printf("%s: no table of layers\n", rulesPath.c_str());
    return 1;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  int faults = 0;
  for (const fs::path& file : files) {
    const std::string folder = fs::relative(file, sources).begin()->string();
    const std::string shown = (sources.filename() / fs::relative(file, sources)).string();
    const auto layer = layers.find(folder);
    if (layer == layers.end()) {
      std::printf("%s: folder %s/ is not in the table of layers\n", shown.c_str(), folder.c_str());
      ++faults;
      continue;
    }
    const bool test = file.stem().string().ends_with("_test");
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::string fault = Fault(folder, layer->second, test, line);
      if (fault.empty()) continue;
      std::printf("%s:%d: %s: %s\n", shown.c_str(), number, fault.c_str(), line.c_str());
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[1]) != "check") {
    std::fputs("usage: layers check HACKING.md SRC\n", stderr);
    return 2;
  }
  try {
    return Check(argv[2], fs::path(argv[3]));
  } catch (const std::exception& error) {  // a folder that cannot be read
    std::fprintf(stderr, "layers: %s\n", error.what());
    return 2;
  }
}
