// Writes the hand evaluator's rank keys and row offsets as a C++ source:
//   poker_evalkeys FOLDER   (writes FOLDER/HandKeyTables.h and FOLDER/HandKeyTables.cpp)
// A hand's rank key is the sum of one constant per card's rank. The constants are found greedily,
// each the smallest above the last under which every multiset of up to seven ranks (at most four
// of a rank) still has a key of its own. The keys are sparse, so the table behind them is cut into
// rows and every row gets an offset into one shared array, found first-fit with
// the fullest rows first, so that no two used keys meet in the same entry. A row is every key with
// the same low RowShift bits, which spreads the crowded low keys over all rows. The search takes
// under a minute; the game ships its result (src/cards/HandKeyTables.*) and never searches at
// start-up.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Ranks = 13;
constexpr int MaxCards = 7;
constexpr int MaxOfRank = 4;
constexpr int RowShift = 14;

struct Multiset {
  uint32_t key;
  int cards;
};

// Every multiset of ranks below `rank` with their keys, from the constants found so far.
std::vector<Multiset> Multisets(const std::vector<uint32_t>& constants) {
  std::vector<Multiset> sets = {{0, 0}};
  for (uint32_t c : constants) {
    std::vector<Multiset> next;
    for (const Multiset& m : sets)
      for (int k = 0; k <= MaxOfRank && m.cards + k <= MaxCards; ++k) next.push_back({m.key + uint32_t(k) * c, m.cards + k});
    sets.swap(next);
  }
  return sets;
}

// The keys of the ranks so far stay marked in a bit set small enough for the cache; a candidate
// marks the keys it adds and takes the marks back when one of them is already taken.
std::vector<uint32_t> FindConstants() {
  std::vector<uint32_t> constants;
  std::vector<uint64_t> marked(1, 1);   // the empty multiset
  std::vector<uint32_t> added;
  uint32_t candidate = 1;
  auto isMarked = [&](uint32_t key) { return (marked[key >> 6] >> (key & 63)) & 1; };
  auto flip = [&](uint32_t key) { marked[key >> 6] ^= uint64_t(1) << (key & 63); };
  for (int rank = 0; rank < Ranks; ++rank) {
    const std::vector<Multiset> sets = Multisets(constants);
    for (;; ++candidate) {
      const size_t top = size_t(sets.back().key) + size_t(MaxCards) * candidate + 1;
      if (marked.size() * 64 < top) marked.resize(top / 64 + top / 128 + 1, 0);
      added.clear();
      bool unique = true;
      for (const Multiset& m : sets) {
        for (int k = 1; k <= MaxOfRank && m.cards + k <= MaxCards; ++k) {
          const uint32_t key = m.key + uint32_t(k) * candidate;
          if (isMarked(key)) {
            unique = false;
            break;
          }
          flip(key);
          added.push_back(key);
        }
        if (!unique) break;
      }
      if (unique) break;
      for (uint32_t key : added) flip(key);
    }
    constants.push_back(candidate);
    ++candidate;
  }
  return constants;
}

struct Layout {
  std::vector<uint32_t> rowOffset;   // entry of key k: rowOffset[k % rows] + k / rows
  uint32_t entries = 0;
};

Layout PlaceRows(const std::vector<Multiset>& sets) {
  uint32_t maxKey = 0;
  for (const Multiset& m : sets) maxKey = std::max(maxKey, m.key);
  const uint32_t rowCount = 1u << RowShift;
  const uint32_t width = (maxKey >> RowShift) + 1;
  std::vector<std::vector<uint32_t>> rows(rowCount);
  for (const Multiset& m : sets) rows[m.key & (rowCount - 1)].push_back(m.key >> RowShift);
  std::vector<uint32_t> order(rowCount);
  for (uint32_t r = 0; r < rowCount; ++r) order[r] = r;
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return rows[a].size() > rows[b].size(); });

  Layout layout;
  layout.rowOffset.assign(rowCount, 0);
  std::vector<uint8_t> used(size_t(sets.size()) * 2 + width, 0);
  for (uint32_t r : order) {
    const std::vector<uint32_t>& columns = rows[r];
    if (columns.empty()) continue;
    uint32_t start = 0;
    for (;; ++start) {
      if (size_t(start) + width > used.size()) used.resize(used.size() * 2, 0);
      bool fits = true;
      for (uint32_t c : columns)
        if (used[start + c]) {
          fits = false;
          break;
        }
      if (fits) break;
    }
    for (uint32_t c : columns) {
      used[start + c] = 1;
      layout.entries = std::max(layout.entries, start + c + 1);
    }
    layout.rowOffset[r] = start;
  }
  return layout;
}

bool WriteHeader(const std::string& path, const std::vector<uint32_t>& constants, const Layout& layout) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out, "#pragma once\n");
  std::fprintf(out, "// Made by tools/evalkeys (poker_evalkeys); do not edit by hand.\n");
  std::fprintf(out, "// A hand's rank key is the sum of HandKeyRankConstants[rank - 2] over its cards; every multiset\n");
  std::fprintf(out, "// of up to seven ranks (at most four of a rank) has its own. Its entry in the rank table is\n");
  std::fprintf(out, "// HandKeyRowOffsets[key %% HandKeyRowCount] + key / HandKeyRowCount, below HandKeyEntries, and\n");
  std::fprintf(out, "// no two such multisets share an entry.\n");
  std::fprintf(out, "#include <cstdint>\n\n");
  std::fprintf(out, "inline constexpr int HandKeyRanks = %d;\n", Ranks);
  std::fprintf(out, "inline constexpr uint32_t HandKeyRankConstants[HandKeyRanks] = {");
  for (size_t k = 0; k < constants.size(); ++k) std::fprintf(out, "%s%u", k ? ", " : "", constants[k]);
  std::fprintf(out, "};\n");
  std::fprintf(out, "inline constexpr int HandKeyRowShift = %d;\n", RowShift);
  std::fprintf(out, "inline constexpr uint32_t HandKeyRowCount = %zu;\n", layout.rowOffset.size());
  std::fprintf(out, "inline constexpr uint32_t HandKeyEntries = %u;\n\n", layout.entries);
  std::fprintf(out, "extern const uint32_t HandKeyRowOffsets[HandKeyRowCount];\n");
  return std::fclose(out) == 0;
}

bool WriteSource(const std::string& path, const Layout& layout) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out, "// Made by tools/evalkeys (poker_evalkeys); do not edit by hand.\n");
  std::fprintf(out, "#include \"cards/HandKeyTables.h\"\n\n");
  std::fprintf(out, "const uint32_t HandKeyRowOffsets[HandKeyRowCount] = {");
  for (size_t k = 0; k < layout.rowOffset.size(); ++k)
    std::fprintf(out, "%s%u", k % 12 ? ", " : (k ? ",\n    " : "\n    "), layout.rowOffset[k]);
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 2 + Ranks) {
    std::fprintf(stderr, "usage: %s FOLDER [13 rank constants, to place rows for known ones]\n", argv[0]);
    return 2;
  }
  std::vector<uint32_t> constants;
  if (argc == 2 + Ranks)
    for (int k = 0; k < Ranks; ++k) constants.push_back(uint32_t(std::strtoul(argv[2 + k], nullptr, 10)));
  else
    constants = FindConstants();
  const std::vector<Multiset> sets = Multisets(constants);
  const Layout layout = PlaceRows(sets);
  std::fprintf(stderr, "%zu rank patterns in %u entries, %zu rows\n", sets.size(), layout.entries, layout.rowOffset.size());
  const std::string folder = argv[1];
  if (!WriteHeader(folder + "/HandKeyTables.h", constants, layout) || !WriteSource(folder + "/HandKeyTables.cpp", layout)) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
