#include "table/HumanOdds.h"

#include <algorithm>

#include "tablemodel/PlayerHandValue.h"

namespace {

const Player* HumanIn(const TableState& table) {
  auto human = std::find_if(table.players.begin(), table.players.end(), [](const Player& p) { return p.IsHuman(); });
  return human == table.players.end() ? nullptr : &*human;
}

// A card counts as seen once it lies face up: the player's own as soon as they land before him
// (in Stud his down cards too), the others' when they are turned.
void AddSeen(std::vector<SpotCard>& out, const std::vector<Card>& cards) {
  for (const Card& card : cards)
    if (card.faceUp && IsRealCard(card)) out.push_back(SpotCardOf(card));
}

// The first own cards of a hand, all face up before he is shown a figure.
size_t FirstCardsOf(GameKind kind) { return kind == OmahaKind ? 4 : kind == StudKind ? 3 : 2; }

bool Contains(const std::vector<SpotCard>& cards, const std::vector<SpotCard>& part) {
  return std::all_of(part.begin(), part.end(),
                     [&](const SpotCard& card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); });
}

}  // namespace

std::optional<OddsSpot> HumanOdds::SpotOf(const TableState& table, const GameParams& params) {
  const Player* human = HumanIn(table);
  // Phases 0 and 1 lie between hands in every variant, and a finished game deals no more.
  if (!human || human->folded || table.phase <= 1 || table.result != GameRunning) return std::nullopt;
  OddsSpot spot;
  spot.kind = params.kind;
  spot.omahaRule = OmahaRuleOf(params);
  AddSeen(spot.hand, human->cards);
  if (spot.hand.size() < FirstCardsOf(params.kind)) return std::nullopt;
  AddSeen(spot.board, table.board.cards);
  for (const Player& seat : table.players) {
    if (seat.IsHuman()) continue;
    if (seat.folded) {
      AddSeen(spot.dead, seat.discards);
      continue;
    }
    OddsOpponent opponent;
    AddSeen(opponent.shown, seat.cards);
    spot.opponents.push_back(opponent);
    AddSeen(spot.dead, seat.discards);
  }
  if (params.kind == StudKind) spot.deckLeft = int32_t(table.deck.Size());
  return spot;
}

std::optional<double> HumanOdds::Chance(const TableState& table, const GameParams& params) {
  std::optional<OddsSpot> spot = SpotOf(table, params);
  if (!spot) return std::nullopt;
  if (spot != spot_) {
    spot_ = std::move(spot);
    count_ = std::make_unique<WinChanceCount>(*spot_);
    ++estimates_;
  }
  if (count_->Step()) {
    lastChance_ = count_->Chance();
    lastHand_ = spot_->hand;
    return lastChance_;
  }
  if (lastChance_ && Contains(spot_->hand, lastHand_)) return lastChance_;
  return std::nullopt;
}
