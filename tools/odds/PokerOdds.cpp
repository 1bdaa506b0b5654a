// poker_odds --kind holdem|omaha|stud --hand "Ah Kd" [--board "..."] [--up "3: Kh 7c, 5: 9s 9d"]
// [--dead "..."] [--deck N] [--rules house|card-room] --opponents N
// Prints the player's win chance for the spot, "win chance 85.2%", exactly as the table shows it
// (the same count, ai/WinChance.h). A bad card, a card given twice, a wrong number of cards or a
// bad option: a message on standard error and exit code 2.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/WinChance.h"

namespace {

constexpr int BadUse = 2;

const char Usage[] =
    "usage: poker_odds --kind holdem|omaha|stud --hand CARDS [--board CARDS] [--up UPCARDS]\n"
    "                  [--dead CARDS] [--deck N] [--rules house|card-room] --opponents N\n"
    "Prints the player's win chance, \"win chance NN.N%\", as the table's \"Odds\" figure shows it:\n"
    "his share of the pot against N live opponents holding random unseen cards (a tie counts as\n"
    "his share of the pot).\n"
    "  CARDS     cards separated by spaces: rank 2-9, T (or 10), J, Q, K, A and suit c, d, h, s,\n"
    "            for example \"Ah Kd\"\n"
    "  --hand    the player's own cards: 2 in Hold'em, 4 in Omaha, 3 to 7 in Stud (down cards too)\n"
    "  --board   the community cards: 0, 3, 4 or 5 (in Stud only a card dealt when the deck ran short)\n"
    "  --up      the opponents' cards the player sees, one group per opponent separated by commas,\n"
    "            each optionally led by its seat number (3 to 9) and a colon: \"3: Kh 7c, 5: 9s 9d\".\n"
    "            In Stud every opponent's up cards, as many as the street shows (1 to 4); in the\n"
    "            other games cards an opponent has shown, if any\n"
    "  --dead    other cards seen out of play (the up cards of Stud seats that folded)\n"
    "  --deck    Stud: the cards left in the dealer's deck (default: every card the live seats, the\n"
    "            board and the dead do not hold)\n"
    "  --rules   the table's rules: house (the default) or card-room; they differ in the count for\n"
    "            Omaha only, where the house rules play a pair of own cards with the whole board and\n"
    "            the card-room rules exactly two own cards and three board cards\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "poker_odds: %s\n", message.c_str());
  return BadUse;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "Ah", "td", "10s": nullopt for anything else.
std::optional<SpotCard> CardOf(std::string_view word) {
  static const std::string_view Ranks = "23456789TJQKA", Suits = "CDHS";
  std::string text(word);
  if (text.size() == 3 && text.compare(0, 2, "10") == 0) text = "T" + text.substr(2);
  if (text.size() != 2) return std::nullopt;
  const size_t rank = Ranks.find(char(std::toupper(static_cast<unsigned char>(text[0]))));
  const size_t suit = Suits.find(char(std::toupper(static_cast<unsigned char>(text[1]))));
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return SpotCard{int32_t(rank) + 2, int32_t(suit)};
}

// Cards separated by spaces; false with `error` set for a word that is no card.
bool CardsOf(std::string_view text, std::vector<SpotCard>& out, std::string& error) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!word.empty()) {
      const std::optional<SpotCard> card = CardOf(word);
      if (!card) {
        error = "\"" + std::string(word) + "\" is not a card (a rank 2-9, T, J, Q, K or A and a suit c, d, h or s)";
        return false;
      }
      out.push_back(*card);
    }
    start = end + 1;
  }
  return true;
}

// "3: Kh 7c, 5: 9s 9d": one opponent a group.
bool UpCardsOf(std::string_view text, std::vector<OddsOpponent>& out, std::string& error) {
  std::vector<int> seats;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view group = Trimmed(text.substr(start, end - start));
    start = end + 1;
    if (const size_t colon = group.find(':'); colon != std::string_view::npos) {
      const std::string seat(Trimmed(group.substr(0, colon)));
      char* rest = nullptr;
      const long number = std::strtol(seat.c_str(), &rest, 10);
      if (seat.empty() || *rest != '\0' || number < 3 || number > 9) {
        error = "\"" + seat + "\" is not a computer seat (3 to 9) in --up";
        return false;
      }
      for (int other : seats)
        if (other == number) {
          error = "seat " + seat + " is given twice in --up";
          return false;
        }
      seats.push_back(int(number));
      group = group.substr(colon + 1);
    }
    OddsOpponent opponent;
    if (!CardsOf(group, opponent.shown, error)) return false;
    if (opponent.shown.empty()) {
      error = "an empty group in --up";
      return false;
    }
    out.push_back(opponent);
  }
  return true;
}

bool NumberOf(const char* text, int& out) {
  char* rest = nullptr;
  const long number = std::strtol(text, &rest, 10);
  if (*text == '\0' || *rest != '\0' || number < -1000 || number > 1000) return false;
  out = int(number);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  OddsSpot spot;
  std::optional<std::string> kind, hand;
  std::string board, up, dead;
  std::optional<int> opponents;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (i + 1 >= argc) return Fail("the option " + option + " needs a value (see --help)");
    const char* value = argv[++i];
    if (option == "--kind") {
      kind = value;
    } else if (option == "--hand") {
      hand = value;
    } else if (option == "--board") {
      board = value;
    } else if (option == "--up") {
      up = value;
    } else if (option == "--dead") {
      dead = value;
    } else if (option == "--opponents") {
      int n = 0;
      if (!NumberOf(value, n)) return Fail(std::string("--opponents takes a number, not \"") + value + "\"");
      opponents = n;
    } else if (option == "--deck") {
      if (!NumberOf(value, spot.deckLeft) || spot.deckLeft < 0 || spot.deckLeft > 52)
        return Fail(std::string("--deck takes a number of cards 0 to 52, not \"") + value + "\"");
    } else if (option == "--rules") {
      if (std::strcmp(value, "house") == 0)
        spot.omahaRule = OmahaHandRule::House;
      else if (std::strcmp(value, "card-room") == 0)
        spot.omahaRule = OmahaHandRule::ExactlyTwo;
      else
        return Fail(std::string("--rules is house or card-room, not \"") + value + "\"");
    } else {
      return Fail("unknown option " + option + " (see --help)");
    }
  }
  if (!kind) return Fail("--kind holdem|omaha|stud is missing");
  if (*kind == "holdem")
    spot.kind = HoldemKind;
  else if (*kind == "omaha")
    spot.kind = OmahaKind;
  else if (*kind == "stud")
    spot.kind = StudKind;
  else
    return Fail("--kind is holdem, omaha or stud, not \"" + *kind + "\"");
  if (!hand) return Fail("--hand is missing");
  if (!opponents) return Fail("--opponents is missing");

  std::string error;
  if (!CardsOf(*hand, spot.hand, error) || !CardsOf(board, spot.board, error) || !CardsOf(dead, spot.dead, error) ||
      (!up.empty() && !UpCardsOf(up, spot.opponents, error)))
    return Fail(error);
  if (int(spot.opponents.size()) > *opponents)
    return Fail("--up gives " + std::to_string(spot.opponents.size()) + " opponents of " + std::to_string(*opponents));
  while (int(spot.opponents.size()) < *opponents && *opponents <= 7) spot.opponents.emplace_back();
  if (*opponents > 7 || *opponents < 1) return Fail("the opponents must be 1 to 7, not " + std::to_string(*opponents));
  if (spot.kind != StudKind && spot.deckLeft >= 0) return Fail("--deck is for Stud only");
  if (std::string error = SpotError(spot); !error.empty()) return Fail(error);

  std::printf("win chance %s\n", WinChanceText(WinChanceOf(spot)).c_str());
  return 0;
}
