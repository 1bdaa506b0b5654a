#pragma once
// A table of eight seats drawn with the game's own pictures, fonts and English texts, in a state a
// test sets up by hand; helpers to lay cards, find a point of the scene on screen and read the
// frame.
#include <algorithm>
#include <memory>

#include "GfxRenderFixture.h"
#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/Projection.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "text/TextTable.h"

class TableSceneTest : public GfxRenderTest {
 protected:
  explicit TableSceneTest(int width = 1024, int height = 768) : GfxRenderTest(width, height) {}
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    ASSERT_TRUE(LoadFonts());
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    SetupCardSetSprite();
  }
  void TearDown() override {
    GfxRenderTest::TearDown();
    screen.reset();
    ResetProfileStore();
    TheTextTable().Clear();
  }
  TheGame& MakeTable(GameKind kind, int32_t playersIndex = 6) {
    ResetProfileStore();
    TheProfileStore().params.kind = kind;
    TheProfileStore().params.playersIndex = playersIndex;
    SeedRandom(11);
    screen = MakeTableScreen(kind);
    return *static_cast<TheGame*>(screen.get());
  }
  Player& Human(TheGame& game) {
    for (Player& seat : game.table.players)
      if (seat.IsHuman()) return seat;
    return game.table.players.front();
  }
  // Lays `count` cards on every seat at once, face up, as if they had landed.
  void LayCards(TheGame& game, int count) {
    game.table.deck.Build();
    for (Player& seat : game.table.players) {
      seat.ResetForHand();
      for (int i = 0; i < count; ++i) {
        seat.AddCard(game.table.deck.TakeTop(), true, 0);
        Card& card = seat.cards.back();
        card.animState = CardJumping;
        card.UpdateAnimation();
        card.faceUp = true;
        card.rotation = Float3{};
      }
    }
  }
  // Screen position (logical, y down) of a point of the table.
  static void ScreenOf(const Float3& p, int& x, int& y) {
    double wx = 0, wy = 0;
    ProjectToScreen(int(p.x), int(p.y), int(p.z), wx, wy);
    x = int(wx);
    y = int(768 - wy);
  }
  // The box a card covers on screen (left, top, right, bottom; logical, y down).
  struct Box {
    int left, top, right, bottom;
  };
  static Box ScreenBoxOf(const Card& card, float halfWidth = 32, float halfHeight = 32) {
    Box box{};
    ScreenOf(Float3{card.position.x - halfWidth * card.scale.x, card.position.y + halfHeight * card.scale.y,
                    card.position.z},
             box.left, box.top);
    ScreenOf(Float3{card.position.x + halfWidth * card.scale.x, card.position.y - halfHeight * card.scale.y,
                    card.position.z},
             box.right, box.bottom);
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    return box;
  }
  // Draws the table and reads the frame back.
  void Render(TheGame& game) {
    // As the frame's end does: the depth buffer is cleared only while depth writes are on.
    SetProjectionMode(2);
    ClearFrame();
    game.Draw();
    ASSERT_TRUE(window.Capture());
  }
  void Save(const std::string& name) { window.SavePng(name); }
  std::unique_ptr<Screen> screen;
};
