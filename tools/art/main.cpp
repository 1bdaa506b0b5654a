// gen_art <data root> [icon folder size...]: writes every picture of the game, the card sheets, the
// window icon and the mouse cursors under the data root (the build passes "Data"), and the icon as
// one PNG file of each size in the icon folder when one is given. Deterministic: no clock, no
// unseeded randomness. Exit code 1 when a file cannot be written.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AnimeDeck.h"
#include "Backgrounds.h"
#include "Buttons.h"
#include "ChipPictures.h"
#include "ClassicDeck.h"
#include "FantasyDeck.h"
#include "FlowersDeck.h"
#include "GlassDeck.h"
#include "InterfacePictures.h"
#include "CardSheet.h"
#include "Paint.h"
#include "PlatformFiles.h"

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : "Data";
  bool ok = art::WriteTableBackground(root);
  ok = art::WriteTableRoom(root) && ok;
  ok = art::WriteMenuBackground(root) && ok;
  ok = art::WriteButtons(root) && ok;
  ok = art::WriteInterfacePictures(root) && ok;
  ok = art::WriteChipPictures(root) && ok;
  ok = art::WritePlatformFiles(root) && ok;
  if (argc > 2) {
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    ok = art::WriteIconPngs(argv[2], sizes) && ok;
  }
  std::vector<std::unique_ptr<art::DeckStyle>> decks;
  decks.push_back(std::make_unique<art::AnimeDeck>());
  decks.push_back(std::make_unique<art::FantasyDeck>());
  decks.push_back(std::make_unique<art::FlowersDeck>());
  decks.push_back(std::make_unique<art::GlassDeck>());
  decks.push_back(std::make_unique<art::ClassicDeck>());
  for (const auto& deck : decks) ok = art::CardSheet::Write(*deck, root) && ok;
  art::ReleaseFaces();
  if (!ok) std::fprintf(stderr, "gen_art: could not write every picture under %s\n", root.c_str());
  return ok ? 0 : 1;
}
