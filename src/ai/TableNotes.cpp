/*
 * Turns the notes of the strong players into key-value text and back. Writing goes through the
 * seat numbers and puts out a line only for a seat with something noted. Reading checks the whole
 * text into local records first and changes the opponents only when nothing can fail any more.
 * Both directions take the order of the counts from Counts, so they cannot drift apart.
 */
#include "ai/TableNotes.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>
#include <vector>

#include "base/KeyValueFile.h"

namespace {

constexpr int32_t MaxCount = 1000000000;
constexpr int RoundActionCount = 5;  // None to Reraised

std::string NotesKey(int32_t seat) { return "notes" + std::to_string(seat); }

// The counts not tested are parts of tested ones: Note raises played only in a hand it has also
// counted in hands.
bool HasNotes(const SeatRecord& r) {
  if (r.hands || r.laterActs || r.facedBets || r.facedRaises || r.sawFirstRound) return true;
  for (const SeatRound& round : r.rounds)
    if (round.action != RoundAction::None || round.facedBet) return true;
  return false;
}

// The pointers lead into r, which must outlive them. Their order is the text's order, so a change
// here makes saved lines load into the wrong counts.
std::vector<int32_t*> Counts(SeatRecord& r) {
  return {&r.hands, &r.played, &r.raisedHands, &r.laterActs, &r.laterBets,
          &r.facedBets, &r.foldsToBets, &r.facedRaises, &r.foldsToRaises};
}

std::string SeatText(SeatRecord r) {
  std::string text;
  for (const SeatRound& round : r.rounds)
    text += std::to_string(int(round.action)) + ":" + (round.facedBet ? "1 " : "0 ");
  text += std::string(r.sawFirstRound ? "1" : "0") + (r.voluntary ? " 1" : " 0") + (r.raisedFirst ? " 1" : " 0");
  for (int32_t* count : Counts(r)) text += " " + std::to_string(*count);
  return text;
}

bool ReadFlag(std::istringstream& in, bool& flag) {
  int value = -1;
  if (!(in >> value) || (value != 0 && value != 1)) return false;
  flag = value == 1;
  return true;
}

bool ReadSeat(const std::string& text, SeatRecord& r) {
  std::istringstream in(text);
  for (SeatRound& round : r.rounds) {
    std::string word;
    int action = -1, faced = -1;
    char tail = 0;
    // The %c catches trailing characters: "2:1" converts two items and passes, "2:1x" converts
    // three and is refused.
    if (!(in >> word) || std::sscanf(word.c_str(), "%d:%d%c", &action, &faced, &tail) != 2) return false;
    if (action < 0 || action >= RoundActionCount || (faced != 0 && faced != 1)) return false;
    round.action = RoundAction(action);
    round.facedBet = faced == 1;
  }
  if (!ReadFlag(in, r.sawFirstRound) || !ReadFlag(in, r.voluntary) || !ReadFlag(in, r.raisedFirst)) return false;
  for (int32_t* count : Counts(r)) {
    long long value = -1;
    // Checked as long long before narrowing; the limit also leaves int32_t room for Note to go on
    // counting.
    if (!(in >> value) || value < 0 || value > MaxCount) return false;
    *count = int32_t(value);
  }
  std::string rest;
  if (in >> rest) return false;
  // Each part never exceeds what it is a part of.
  return r.played <= r.hands && r.raisedHands <= r.played && r.laterBets <= r.laterActs &&
         r.foldsToBets <= r.facedBets && r.foldsToRaises <= r.facedRaises;
}

}  // namespace

std::string TableNotesText(const TableOpponents& opponents) {
  KeyValueFile file;
  char random[17];
  // Leading zeros keep the text at the 16 digits the reader insists on; the array's 17th byte
  // holds the terminator.
  std::snprintf(random, sizeof random, "%016" PRIx64, opponents.GeneratorState());
  file.Set("random", random);
  for (int32_t seat = 0; seat <= MaxSeatNumber; ++seat) {
    const SeatRecord& record = opponents.Record(seat);
    if (HasNotes(record)) file.Set(NotesKey(seat), SeatText(record));
  }
  return file.Text();
}

bool ReadTableNotes(const std::string& text, TableOpponents& opponents, std::string& problem) {
  const KeyValueFile file = KeyValueFile::Parse(text);
  const std::optional<std::string> random = file.Get("random");
  uint64_t state = 0;
  char tail = 0;
  if (!random || random->size() != 16 || std::sscanf(random->c_str(), "%16" SCNx64 "%c", &state, &tail) != 1) {
    problem = "random";
    return false;
  }
  // Collected first, so a bad line for seat 7 leaves seats 0 to 6 unchanged too.
  std::vector<std::pair<int32_t, SeatRecord>> seats;
  for (int32_t seat = 0; seat <= MaxSeatNumber; ++seat) {
    const std::optional<std::string> line = file.Get(NotesKey(seat));
    if (!line) continue;
    SeatRecord record;
    if (!ReadSeat(*line, record)) {
      problem = NotesKey(seat);
      return false;
    }
    seats.emplace_back(seat, record);
  }
  opponents.SetGeneratorState(state);
  for (const auto& [seat, record] : seats) opponents.RestoreNotes(seat, record);
  return true;
}
