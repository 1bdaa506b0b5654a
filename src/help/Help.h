#pragma once
// The help screen: five topics (hand rankings, the rules of Texas Hold'em, Seven Card Stud and
// Omaha, a glossary) shown page by page, with rows of example cards drawn from the card set the
// player chose. A topic button on the right opens a topic at its first page; "NextPage",
// "PrevPage" and "InBegin" page through it; "BackToGameHelpButton" raises the startTable request,
// which rebuilds the table from its saved game, or when the game has ended (nothing to continue)
// the mainMenu request.
//
// Every visit starts on the first page of the hand rankings. The screen plays music track 1 while
// it lives and halts the music when it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "gfx/SpriteSheet.h"
#include "help/HelpLayout.h"
#include "ui/Screen.h"

class Help : public Screen {
 public:
  Help();
  ~Help() override;

  void Draw() override;
  // Takes the pressed button and updates page, topic and the buttons' looks; returns 0.
  int Update() override;
  // Mouse moves hover, the left button presses, music events keep the track looping; returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  int page = 0;       // from 0
  int pageCount = 0;  // pages of the topic as the last Draw laid it out; 0 before the first Draw
  int topic = 0;      // 0 hands, 1 Texas Hold'em, 2 Seven Card Stud, 3 Omaha, 4 glossary
  std::vector<std::string> topicButtons;  // the five topic buttons, then the way back
  SpriteSheet cardSprite;                 // the example hands' own sheet over "CardSet"

  // The heading text key and the line key prefix of a topic (0 to 4; others give "").
  static std::string HeadingKey(int topic);
  static std::string LinePrefix(int topic);

 private:
  void RegisterPictures();
  void CreateButtons();
  void DrawLine(const HelpLine& line);
  void DrawExampleHand(HelpTag tag, int cardSize, int y);
  void UpdatePagingButtons();

  // The text table and fonts do not change while the screen lives, so a topic is laid out once
  // and not again every frame.
  HelpLayout layout;
  int layoutTopic = -1;
};

std::unique_ptr<Screen> MakeHelpScreen();
