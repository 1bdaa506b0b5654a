// Everything at the table keeps its own place, at every table size of every game: a betting round
// (every seat with a bet and a fresh action word, the player's win chance on) and a showdown (a
// winner lit, the losers dimmed, one hand not shown) at 2, 5 and 8 seats. The boxes come from the
// code that draws: the seats' layouts, the cards' looks, the chip piles, the win chance, the
// buttons. Pixel checks on the drawn frame back up the card order and the chips on the felt.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TableSceneFixture.h"
#include "gfx/TextDrawing.h"
#include "platform/PictureFit.h"
#include "tablemodel/PlayerHandValue.h"
#include "tableview/ChipStacks.h"
#include "tableview/PotDisplay.h"
#include "tableview/SeatDisplay.h"
#include "tableview/WinningCards.h"

namespace {

struct Part {
  std::string what;
  ScreenBox box;
};

std::string Describe(const Part& part) {
  char text[160];
  std::snprintf(text, sizeof text, "%s [%.0f,%.0f - %.0f,%.0f]", part.what.c_str(), part.box.left, part.box.top,
                part.box.right, part.box.bottom);
  return text;
}

ScreenBox TextBox(const std::string& text, float x, float y, float size, int align) {
  float width = 0;
  int lines = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    width = std::max(width, MeasureText(text.substr(start, end - start), size));
    ++lines;
    start = end + 1;
  }
  const float left = align == AlignCenter ? x - width / 2 : align == AlignRight ? x - width : x;
  // A line's box is the font's line; the glyphs leave a little of it free above and below.
  return {left, y + size * 0.1f, left + width, y + size * float(lines) - size * 0.1f};
}


void Land(Card& card) {
  LandCard(card);
  card.faceUp = true;
  card.rotation = Float3{};
}

// A betting round at the stakes of the smallest start money and at high stakes (labels of five
// digits), and a showdown.
enum class Scene { Betting, HighStakes, Showdown };

class TableSpaceRenderTest : public TableSceneTest {
 protected:
  explicit TableSpaceRenderTest(int width = 1024, int height = 768) : TableSceneTest(width, height) {}
  // Deals the scene's cards to every seat (the computer seats' hidden ones face down) and the board.
  void Deal(TheGame& game, GameKind kind, Scene scene) {
    TableState& table = game.table;
    table.deck.Build();
    table.board.ResetForHand();
    const bool stud = kind == StudKind;
    // Eight seats of Seven Card Stud share the last card: six of their own each and one on the board.
    const int own = kind == OmahaKind ? 4 : stud ? (table.players.size() > 7 ? 6 : 7) : 2;
    for (Player& seat : table.players) {
      seat.ResetForHand();
      for (int i = 0; i < own; ++i) {
        const bool hidden = stud ? (i < 2 || i == 6) : true;
        seat.AddCard(table.deck.TakeTop(), !hidden || seat.IsHuman(), 0);
        Card& card = seat.cards.back();
        LandCard(card);
        if (!hidden || seat.IsHuman()) Land(card);
        if (seat.IsHuman() && hidden && scene == Scene::Betting) card.dimmed = stud;
      }
    }
    const int boardCards = stud ? (own == 6 ? 1 : 0) : scene == Scene::Betting ? 4 : 5;
    for (int i = 0; i < boardCards; ++i) {
      table.board.AddCard(table.deck.TakeTop(), true, 0);
      Land(table.board.cards.back());
      for (Player& seat : table.players) seat.AddBoardCard(table.board.cards.back());
    }
    table.phase = stud ? 5 : 4;
  }

  void SetUpBetting(TheGame& game, bool highStakes) {
    int32_t amount = 5;
    for (Player& seat : game.table.players) {
      if (highStakes) seat.money = 100000;
      seat.action = ActionRaise;
      seat.PostTo(highStakes ? amount + 20000 : amount);
      amount = amount * 3 + 2;  // one to four stacks of chips
      seat.actionTimer.Start(2.0);
    }
    game.table.players.back().thinking = true;
    game.table.pot.Add(game.table.players.front().seat, 4321);
  }

  // Every seat shows but one that throws its cards away (at five seats and more); the best hand
  // wins the main pot and, at five seats and more, the second best a side pot, so that two hands
  // are lit.
  void SetUpShowdown(TheGame& game, GameKind kind) {
    std::vector<Player>& players = game.table.players;
    for (Player& seat : players) {
      seat.ShowCards(0);
      for (Card& card : seat.cards) Land(card);
      seat.cardsTimer.Expire();
      seat.showdownTimer.Expire();
    }
    const bool many = players.size() > 4;
    if (many) {
      players[4].ThrowAwayCards(0);  // "Cards not shown"
      for (Card& card : players[4].discards) LandCard(card);
    }
    std::vector<Player*> shown;
    for (Player& seat : players)
      if (!seat.mucked) shown.push_back(&seat);
    std::sort(shown.begin(), shown.end(),
              [&](Player* a, Player* b) { return PlayerHandValue(*a, kind) > PlayerHandValue(*b, kind); });
    for (size_t k = 0; k < (many ? 2u : 1u); ++k) {
      shown[k]->winner = true;
      shown[k]->money += 300;
    }
    game.table.pot.Add(players.front().seat, 600);
  }

  // The scene drawn once (the layouts' timers and sounds start) and its parts.
  void Build(GameKind kind, int players, Scene scene) {
    TheGame& game = MakeTable(kind, players - 2);
    Deal(game, kind, scene);
    if (scene == Scene::Showdown)
      SetUpShowdown(game, kind);
    else
      SetUpBetting(game, scene == Scene::HighStakes);
    if (!game.OddsShown()) game.ToggleOdds();
    // The win chance is counted a slice a frame.
    for (int frame = 0; frame < 2000 && scene != Scene::Showdown && !game.ShownOdds(); ++frame) {
    }
    Render(game);
    clock.Advance(0.01);
    Render(game);
    Collect(game, kind);
    if (scene != Scene::Showdown) {
      EXPECT_TRUE(game.ShownOdds()) << "the win chance is on";
    }
    game.ToggleOdds();  // the setting goes back as it was
  }

  void Collect(TheGame& game, GameKind kind) {
    shownRows.clear();
    nameBoxes.clear();
    texts.clear();
    faces.clear();
    indexCovers.clear();
    piles.clear();
    fixed.clear();
    labelsAndPiles.clear();
    std::vector<Player>& players = game.table.players;
    SeatMoment moment;
    moment.revealed = ShowdownRevealed(players);
    int row = 0;
    auto addRow = [&](const std::string& who, const std::vector<Card>& cards, const std::vector<CardLook>& looks) {
      std::vector<std::pair<ScreenBox, ScreenBox>> drawn;  // face and index of the cards drawn so far
      for (size_t k = 0; k < looks.size(); ++k) {
        const Card& card = cards[looks[k].index];
        const ScreenBox face = CardFaceBox(card, looks[k].shade);
        const std::string what = who + " card " + std::to_string(k);
        for (const auto& [earlierFace, earlierIndex] : drawn)
          if (!earlierIndex.Empty() && face.Overlaps(earlierIndex))
            indexCovers.push_back({what + " over an earlier card's corner", face});
        drawn.push_back({face, card.faceUp ? CardIndexBox(card, looks[k].shade) : ScreenBox{}});
        faces.push_back({{what, face}, row});
      }
      ++row;
    };
    for (Player& seat : players) {
      SeatView view = LayoutSeat(seat, kind, moment);
      const std::string who = "seat " + std::to_string(seat.seat);
      nameBoxes.push_back({who + " name box", view.nameBox});
      for (const SeatItem& item : view.beforeCards) {
        if (item.kind != SeatItem::Text || item.text.empty()) continue;
        const ScreenBox box = TextBox(item.text, item.x, item.y, item.size, item.align);
        if (box.top >= view.nameBox.top && box.bottom <= view.nameBox.bottom) continue;  // its own box
        texts.push_back({who + " \"" + item.text + "\"", box});
      }
      addRow(who, seat.cards, view.cardLooks);
      if (seat.cardsShown && !seat.cards.empty()) shownRows.push_back({seat.winner, seat.cards, view.cardLooks});
      if (seat.bet > 0) {
        const BetPlace place = PlaceBet(seat, seat.bet);
        labelsAndPiles.push_back({{who + " bet label", TextBox(place.label, place.labelX, place.labelY,
                                                               place.labelSize, AlignCenter)},
                                  {who + " bet chips", BoxOfPile(place.pile)}});
      }
    }
    addRow("board", game.table.board.cards, BoardLooks(game.table.board, players, kind));
    if (!game.table.deck.cards.empty()) fixed.push_back({"deck", CardFaceBox(game.table.deck.cards.back())});
    const ChipView chipView = game.chips.Layout(game.table);
    for (const ChipPile& pile : chipView.resting) {
      piles.push_back({pile.seat == 0 ? "pot chips" : "chips of seat " + std::to_string(pile.seat), BoxOfPile(pile)});
    }
    const TheGame::OddsPlace odds = game.OddsFigureBox();
    if (odds.right > odds.left) fixed.push_back({"win chance", {odds.left, odds.top, odds.right, odds.bottom}});
    PotView pot = LayoutPot(game.table.pot, game.table.stake, kind);
    for (const PotText& t : pot.texts) fixed.push_back({"pot \"" + t.text + "\"", TextBox(t.text, t.x, t.y, t.size, t.align)});
    fixed.push_back({"pot \"Pot\"", TextBox(TheTextTable().GetText("Pot"), 754, 540, TheTextTable().GetNumber("Pot"), AlignLeft)});
    for (const auto& [name, button] : game.Buttons.buttons)
      if (button.visible)
        fixed.push_back({"button " + name, {float(button.x), float(button.y), float(button.x + button.hitWidth),
                                            float(button.y + button.hitHeight)}});
  }

  // No two parts of the lists overlap (parts of the same list too, when `within`).
  void ExpectApart(const std::vector<Part>& a, const std::vector<Part>& b, const std::string& rule) {
    for (const Part& x : a)
      for (const Part& y : b) {
        if (&x == &y || x.box.Empty() || y.box.Empty()) continue;
        EXPECT_FALSE(x.box.Overlaps(y.box)) << rule << ": " << Describe(x) << " and " << Describe(y);
      }
  }

  std::vector<Part> Faces(int exceptRow = -1) const {
    std::vector<Part> parts;
    for (const auto& [part, row] : faces)
      if (row != exceptRow) parts.push_back(part);
    return parts;
  }

  struct ShownRow {
    bool winner;
    std::vector<Card> cards;
    std::vector<CardLook> looks;
  };
  std::vector<ShownRow> shownRows;
  std::vector<Part> nameBoxes, texts, piles, fixed, indexCovers;
  std::vector<std::pair<Part, int>> faces;  // with the number of their row
  std::vector<std::pair<Part, Part>> labelsAndPiles;
};

struct Case {
  GameKind kind;
  int players;
  Scene scene;
};

std::string Name(const Case& c) {
  const char* game = c.kind == OmahaKind ? "Omaha" : c.kind == StudKind ? "Stud" : "Holdem";
  const char* scene = c.scene == Scene::Betting ? " betting" : c.scene == Scene::HighStakes ? " betting high" : " showdown";
  return std::string(game) + " at " + std::to_string(c.players) + scene;
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (GameKind kind : {HoldemKind, OmahaKind, StudKind})
    for (int players : {2, 5, 8})
      for (Scene scene : {Scene::Betting, Scene::HighStakes, Scene::Showdown}) cases.push_back({kind, players, scene});
  return cases;
}

TEST_F(TableSpaceRenderTest, EveryCardShowsItsCornerUncovered) {
  for (const Case& c : AllCases()) {
    SCOPED_TRACE(Name(c));
    Build(c.kind, c.players, c.scene);
    for (const Part& cover : indexCovers) ADD_FAILURE() << Describe(cover);
    // Rows of different seats never touch, and no text, chip or button lies on a card.
    for (const auto& [part, row] : faces) ExpectApart({part}, Faces(row), "two rows");
    ExpectApart(Faces(), texts, "a text on a card");
    ExpectApart(Faces(), piles, "chips on a card");
    ExpectApart(Faces(), fixed, "a card under the table's own parts");
    if (HasFailure()) {
      Save("space-" + Name(c));
      return;
    }
  }
}

TEST_F(TableSpaceRenderTest, NothingCoversANameBoxOrTheWinChance) {
  for (const Case& c : AllCases()) {
    SCOPED_TRACE(Name(c));
    Build(c.kind, c.players, c.scene);
    ExpectApart(nameBoxes, nameBoxes, "two windows");
    ExpectApart(nameBoxes, Faces(), "cards on a window");
    ExpectApart(nameBoxes, texts, "a text on a window");
    ExpectApart(nameBoxes, piles, "chips on a window");
    ExpectApart(nameBoxes, fixed, "a window under the table's own parts");
    ExpectApart(texts, texts, "two texts");
    ExpectApart(texts, piles, "chips on a text");
    ExpectApart(texts, fixed, "a text on the table's own parts");
    ExpectApart(piles, piles, "two piles");
    ExpectApart(piles, fixed, "chips on the table's own parts");
    if (HasFailure()) {
      Save("space-" + Name(c));
      return;
    }
  }
}

TEST_F(TableSpaceRenderTest, ABetsLabelStandsBesideItsChips) {
  for (const Case& c : AllCases()) {
    if (c.scene == Scene::Showdown) continue;
    SCOPED_TRACE(Name(c));
    Build(c.kind, c.players, c.scene);
    ASSERT_EQ(labelsAndPiles.size(), size_t(c.players));
    for (const auto& [label, pile] : labelsAndPiles) {
      const float gap = std::max(pile.box.left - label.box.right, label.box.left - pile.box.right);
      EXPECT_TRUE(gap >= 0 && gap <= 16) << Describe(label) << " and " << Describe(pile);
      EXPECT_TRUE(pile.box.top < label.box.bottom && label.box.top < pile.box.bottom)
          << "on one line: " << Describe(label) << " and " << Describe(pile);
    }
  }
}

// The chips at rest lie on the felt: under every corner of every pile the bare table shows felt
// green, not the brass, the wooden rail or the floor.
TEST_F(TableSpaceRenderTest, NoChipLiesOnTheRail) {
  for (const Case& c : AllCases()) {
    if (c.scene == Scene::Showdown) continue;
    SCOPED_TRACE(Name(c));
    Build(c.kind, c.players, c.scene);
    ASSERT_EQ(piles.size(), size_t(c.players + 1)) << "every bet and the pot";
    TheGame& game = *static_cast<TheGame*>(screen.get());
    SetProjectionMode(2);
    ClearFrame();
    game.DrawTableBase();
    ASSERT_TRUE(window.Capture());
    for (const Part& pile : piles) {
      const ScreenBox& b = pile.box;
      for (float x : {b.left + 2, (b.left + b.right) / 2, b.right - 2})
        for (float y : {b.top + 2, b.bottom - 2}) {
          const uint32_t felt = window.Pixel(int(x), int(y));
          const int r = int(felt & 255), g = int((felt >> 8) & 255), bl = int((felt >> 16) & 255);
          EXPECT_TRUE(g > r + 15 && g > bl) << Describe(pile) << " at " << x << "," << y << ": " << ColorText(felt);
        }
    }
    if (HasFailure()) {
      Save("rail-" + Name(c));
      return;
    }
  }
}

// Mean brightness (0 to 765) of the frame over a box of the logical picture.
double MeanOver(const GlTestWindow& window, const ScreenBox& box) {
  const double scale = std::min(window.Width() / 1024.0, window.Height() / 768.0);
  const double x0 = (window.Width() - 1024 * scale) / 2, y0 = (window.Height() - 768 * scale) / 2;
  double sum = 0;
  int n = 0;
  for (int y = int(y0 + box.top * scale) + 1; y < int(y0 + box.bottom * scale) - 1; ++y)
    for (int x = int(x0 + box.left * scale) + 1; x < int(x0 + box.right * scale) - 1; ++x, ++n) {
      const uint32_t c = window.Pixel(x, y);
      sum += double((c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255));
    }
  return n ? sum / n : 0;
}

// On the drawn frame: each winner's lit cards show their corners at full light (no dimmed card lies
// on them) and every loser's shown hand is dimmed, corners included.
TEST_F(TableSpaceRenderTest, OnlyTheWinnersCardsAreLitAndTheyLieOnTop) {
  for (GameKind kind : {HoldemKind, OmahaKind, StudKind})
    for (int players : {2, 5, 8}) {
      SCOPED_TRACE(Name({kind, players, Scene::Showdown}));
      Build(kind, players, Scene::Showdown);
      ASSERT_FALSE(shownRows.empty());
      int lit = 0;
      for (const ShownRow& row : shownRows)
        for (const CardLook& look : row.looks) {
          const double mean = MeanOver(window, CardIndexBox(row.cards[look.index], look.shade));
          const bool litCard = look.lit;
          lit += litCard;
          EXPECT_FALSE(!row.winner && litCard) << "a loser's card is lit";
          if (litCard) {
            EXPECT_GT(mean, 560) << "a lit card's corner in full light";
          }
          if (!row.winner) {
            EXPECT_LT(mean, 470) << "a loser's corner dimmed";
          }
        }
      EXPECT_GT(lit, 0) << "the winners' hands are lit";
      // Where a lit card and a dimmed one overlap, the lit one lies on top.
      for (const ShownRow& row : shownRows)
        for (size_t i = 0; i < row.looks.size(); ++i)
          for (size_t j = i + 1; j < row.looks.size(); ++j) {
            const CardLook& under = row.looks[i];
            const CardLook& over = row.looks[j];
            if (!under.lit || over.lit) continue;
            EXPECT_FALSE(CardFaceBox(row.cards[over.index], over.shade)
                             .Overlaps(CardFaceBox(row.cards[under.index], under.shade)))
                << "a dimmed card drawn over a lit one";
          }
      if (HasFailure()) {
        Save("lit-" + Name({kind, players, Scene::Showdown}));
        return;
      }
    }
}

TEST_F(TableSpaceRenderTest, PicturesOfTwoShowdowns) {
  Build(StudKind, 8, Scene::Betting);
  Save("betting-stud-8-seats-1024x768");
  Build(StudKind, 8, Scene::Showdown);
  Save("showdown-stud-8-seats-1024x768");
  Build(OmahaKind, 8, Scene::Showdown);
  Save("showdown-omaha-8-seats-1024x768");
}

class WideTableSpaceRenderTest : public TableSpaceRenderTest {
 protected:
  WideTableSpaceRenderTest() : TableSpaceRenderTest(1920, 1080) {}
};

// On a 16:9 screen the sides beyond the 4:3 picture show the room the table stands in (its carpet,
// continuing the table picture's floor at the picture's edges), not black bars; the picture keeps
// its place, so a click on the "Menu" button still lands on it.
TEST_F(WideTableSpaceRenderTest, TheRoomFillsTheSidesOfAWideScreen) {
  SetClearColor(0, 0, 0, 0);
  Build(HoldemKind, 5, Scene::Betting);
  const PictureRect picture = FitPicture(1920, 1080, 1024, 768);
  ASSERT_EQ(picture.x, 240);
  int dark = 0, n = 0;
  for (int y = 0; y < 1080; y += 7)
    for (int x = 0; x < 1920; x += 5) {
      if (x >= picture.x && x < picture.x + picture.width) continue;
      const uint32_t c = window.Pixel(x, y);
      dark += (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255) < 30;
      ++n;
    }
  EXPECT_EQ(dark, 0) << "of " << n << " pixels of the sides";
  // Across each edge of the picture the carpet goes on: the colours on both sides are alike.
  for (int y = 100; y < 1080; y += 97)
    for (const auto& [outside, inside] : {std::pair{picture.x - 2, picture.x + 1},
                                          std::pair{picture.x + picture.width + 1, picture.x + picture.width - 2}}) {
      const uint32_t a = window.Pixel(outside, y), b = window.Pixel(inside, y);
      EXPECT_TRUE(ColorNear(a, b, 28)) << "at row " << y << ": " << ColorText(a) << " beside " << ColorText(b);
    }
  // A click at the middle of "Menu" names the same logical point as before, and the button is
  // drawn there.
  const ScreenButton& menu = static_cast<TheGame*>(screen.get())->Buttons.Button("Menu");
  const int lx = menu.x + menu.hitWidth / 2, ly = menu.y + menu.hitHeight / 2;
  const int px = picture.x + lx * picture.width / 1024, py = picture.y + ly * picture.height / 768;
  int16_t mx = 0, my = 0;
  ASSERT_TRUE(SurfaceToLogical(1920, 1080, 1024, 768, px, py, mx, my));
  EXPECT_NEAR(mx, lx, 1);
  EXPECT_NEAR(my, ly, 1);
  const uint32_t c = window.Pixel(px, py);
  EXPECT_GE(((c >> 8) & 255), (c & 255)) << "the button (green, white caption), not the red carpet, at " << px << ","
                                         << py << ": " << ColorText(c);
  if (HasFailure()) Save("room-16x9");
}

TEST_F(WideTableSpaceRenderTest, PicturesOfTwoShowdowns) {
  Build(StudKind, 8, Scene::Showdown);
  Save("showdown-stud-8-seats-1920x1080");
  Build(OmahaKind, 8, Scene::Showdown);
  Save("showdown-omaha-8-seats-1920x1080");
}

}  // namespace
