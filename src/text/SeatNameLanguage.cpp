#include "text/SeatNameLanguage.h"

#include <algorithm>
#include <optional>

#include "base/Files.h"
#include "text/GameTexts.h"
#include "text/TextTable.h"

namespace {

constexpr int Languages = 2;
constexpr int Lists = 3;  // men's first names, women's first names, surnames
const char* const ListKeys[Lists] = {"PLAYERNAME", "PLAYERFNAME", "PLAYERSURNAME"};

struct NameLists {
  std::vector<std::string> lists[Lists];
};

// A language's lists, read from its names.dat the first time they are asked for.
const NameLists& ListsOf(int language) {
  static NameLists lists[Languages];
  // Lists not found are looked for again next time rather than kept empty.
  if (lists[language].lists[2].empty()) {
    // A language without its file (a table without the game's data) has no lists to speak.
    const std::string path = std::string(TextDirectoryOf(language)) + "names.dat";
    if (!FileExists(path)) return lists[language];
    TextTable names;
    names.Load(path);
    for (int list = 0; list < Lists; ++list)
      for (int i = 1;; ++i) {
        const std::string text = names.GetText(ListKeys[list] + std::to_string(i));
        if (text.empty()) break;
        lists[language].lists[list].push_back(text);
      }
  }
  return lists[language];
}

std::optional<size_t> PlaceIn(const std::vector<std::string>& list, const std::string& name) {
  const auto at = std::find(list.begin(), list.end(), name);
  if (at == list.end()) return std::nullopt;
  return size_t(at - list.begin());
}

}  // namespace

std::string SeatNameIn(const std::string& name, int language) {
  if (language < 0 || language >= Languages) return name;
  const NameLists& target = ListsOf(language);
  for (size_t space = name.find(' '); space != std::string::npos; space = name.find(' ', space + 1)) {
    const std::string first = name.substr(0, space), surname = name.substr(space + 1);
    for (int from = 0; from < Languages; ++from) {
      const NameLists& source = ListsOf(from);
      const std::optional<size_t> last = PlaceIn(source.lists[2], surname);
      if (!last || target.lists[2].empty()) continue;
      for (int list = 0; list < 2; ++list) {
        const std::optional<size_t> place = PlaceIn(source.lists[list], first);
        const std::vector<std::string>& firsts = target.lists[list];
        if (!place || firsts.empty()) continue;
        return firsts[*place % firsts.size()] + " " + target.lists[2][*last % target.lists[2].size()];
      }
    }
  }
  return name;
}

std::vector<std::string> SeatNamesIn(const std::vector<std::string>& names, int language) {
  std::vector<std::string> result;
  for (const std::string& name : names) {
    std::string named = SeatNameIn(name, language);
    const bool taken = std::find(result.begin(), result.end(), named) != result.end() ||
                       (named != name && std::find(names.begin(), names.end(), named) != names.end());
    result.push_back(taken ? name : named);
  }
  return result;
}
