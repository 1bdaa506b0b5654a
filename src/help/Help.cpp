#include "help/Help.h"

#include <cstdio>

#include "audio/Music.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "profile/ProfileStore.h"
#include "tablemodel/GameParams.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr int TopicCount = 5;

struct TopicKeys {
  const char* button;
  const char* heading;
  const char* prefix;
};

constexpr TopicKeys Topics[TopicCount] = {
    {"HandsHelpButton", "HandsHelpFull", "HandsHelp"},
    {"TexasHelpButton", "TexasHelpFull", "RulesTexas"},
    {"7CardHelpButton", "7CardHelpFull", "RulesSevenCard"},
    {"OmahaHelpButton", "OmahaHelpFull", "RulesOmaha"},
    {"GolosaryHelpButton", "GlossaryHelpFull", "Glossary"},
};

constexpr const char* BackButton = "BackToGameHelpButton";

}  // namespace

Help::Help() {
  RegisterPictures();
  cardSprite.Setup("CardSet", 128, 128, 8, 8, 0, false);
  PlayTrack(1);
  CreateButtons();
  page = 0;
  topic = 0;
  pageCount = 0;
}

Help::~Help() { HaltMusic(); }

void Help::RegisterPictures() {
  TextureManager& textures = TheTextureManager();
  textures.Load(Textures, "CardSet", CardSetPath(TheProfileStore().params));
  textures.Load(Textures, "Background", "Data/Graphics/Backgrounds/menubackground.bmp");
  textures.Load(Textures, "ShortButton", "Data/Graphics/Interface/Buttons/shortbutton.bmp");
  textures.Load(Textures, "Button", "Data/Graphics/Interface/Buttons/menubutton.bmp");
  textures.Load(Textures, "Title", "Data/Graphics/Interface/title.bmp");
}

void Help::CreateButtons() {
  TextTable& texts = TheTextTable();
  for (const TopicKeys& t : Topics) topicButtons.push_back(t.button);
  topicButtons.push_back(BackButton);
  for (size_t i = 0; i < topicButtons.size(); ++i) {
    const std::string& name = topicButtons[i];
    Buttons.AddButton(name, 724, 185 + 90 * int(i), 256, 64, 256, 64, texts.GetText(name),
                      int(texts.GetNumber(name)), TextColor, HoverColor, "Button");
  }
  struct Paging {
    const char* name;
    int x;
    const char* captionKey;
  };
  static constexpr Paging PagingButtons[] = {
      {"InBegin", 303, "InBeginTopic"}, {"NextPage", 503, "NextPage"}, {"PrevPage", 103, "PrevPage"}};
  for (const Paging& p : PagingButtons)
    Buttons.AddButton(p.name, p.x, 650, 128, 64, 128, 50, texts.GetText(p.captionKey),
                      int(texts.GetNumber(p.captionKey)), TextColor, HoverColor, "ShortButton");
}

std::string Help::HeadingKey(int t) { return t >= 0 && t < TopicCount ? Topics[t].heading : ""; }
std::string Help::LinePrefix(int t) { return t >= 0 && t < TopicCount ? Topics[t].prefix : ""; }

void Help::Draw() {
  SetProjectionMode(1);
  DrawImage(0, 0, 1024, 1024, "Background");
  DrawRotatedQuad(854, 60, 512, 256, 0, TheTextureManager().Get("Title"));
  SetColor(OpaqueWhite);
  DrawTextByKey(HeadingKey(topic), HelpCenterX, 60, AlignCenter, true);

  if (layoutTopic != topic) {
    layout = LayOutHelpTopic(LinePrefix(topic));
    layoutTopic = topic;
  }
  for (const HelpLine& line : layout.lines)
    if (line.page == page) DrawLine(line);
  pageCount = layout.pageCount;

  TextTable& texts = TheTextTable();
  char label[256];
  std::snprintf(label, sizeof label, "%s %i/%i", texts.GetText("Page").c_str(), page + 1, pageCount);
  SetColor(HoverColor);
  DrawText(label, HelpCenterX, 620, texts.GetNumber("Page"), AlignCenter, true);

  Buttons.Draw();
}

void Help::DrawLine(const HelpLine& line) {
  if (IsExampleHand(line.tag)) DrawExampleHand(line.tag, line.size, line.y);
  else DrawText(line.text, float(line.x), float(line.y), float(line.size), line.align, true);
}

void Help::DrawExampleHand(HelpTag tag, int a, int y) {
  ExampleHandRow row = ExampleHandOf(tag, a);
  cardSprite.Setup("CardSet", a, a, 8, 8, 0, false);
  int x = row.firstX;
  for (int cell : row.cells) {
    cardSprite.frame = unsigned(cell);
    cardSprite.Draw2D(x, y);
    x += a;
  }
}

int Help::Update() {
  const std::string name = Buttons.TakePressed();
  if (name == "NextPage" && page + 1 < pageCount) ++page;
  if (name == "PrevPage" && page > 0) --page;
  if (name == "InBegin") page = 0;
  for (int t = 0; t < TopicCount; ++t)
    if (name == Topics[t].button) {
      topic = t;
      page = 0;
    }
  // A game that has ended is not continued: the way back then leads to the main menu.
  if (name == BackButton) (HasGameToContinue() ? Requests().startTable : Requests().mainMenu) = true;

  if (!name.empty()) {
    for (const std::string& button : topicButtons) {
      Buttons.SetColors(button, TextColor, HoverColor);
      Buttons.SetEnabled(button, true);
    }
    for (const std::string& button : topicButtons)
      if (button == name) {
        Buttons.SetColors(button, ActiveColor, ActiveColor);
        Buttons.SetEnabled(button, false);
      }
  }
  UpdatePagingButtons();
  return 0;
}

void Help::UpdatePagingButtons() {
  for (const char* button : {"NextPage", "PrevPage", "InBegin"}) {
    Buttons.SetColors(button, TextColor, HoverColor);
    Buttons.SetEnabled(button, true);
  }
  if (page + 1 >= pageCount) {
    Buttons.SetColors("NextPage", ActiveColor, ActiveColor);
    Buttons.SetEnabled("NextPage", false);
  }
  if (page == 0) {
    Buttons.SetColors("PrevPage", ActiveColor, ActiveColor);
    Buttons.SetEnabled("PrevPage", false);
  }
}

int Help::HandleMessage(uint32_t message, MessageParam, MessageLong) {
  switch (message) {
    case Msg::MouseMove: Buttons.UpdateHover(false); break;
    case Msg::LeftButtonDown: Buttons.UpdateHover(true); break;
    case Msg::MusicEvent: HandleMusicEvents(); break;
    default: break;
  }
  return 0;
}

std::unique_ptr<Screen> MakeHelpScreen() { return std::make_unique<Help>(); }
