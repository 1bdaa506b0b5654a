#include "profile/StoredGameParams.h"

#include <string>

#include "base/ByteStream.h"
#include "base/Log.h"

namespace {

const char CardFolder[] = "Data/Graphics/Cards/";

bool IsCardPicturePath(const std::string& path) {
  const std::string folder = CardFolder;
  const std::string suffix = ".bmp";
  if (path.size() <= folder.size() + suffix.size()) return false;
  if (path.compare(0, folder.size(), folder) != 0) return false;
  if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  std::string file = path.substr(folder.size());
  return file.find('/') == std::string::npos && file.find("..") == std::string::npos;
}

// One damaged setting must not cost the game it belongs to: it is moved to the nearest value the
// game can play.
void Clamp(int32_t& value, int32_t low, int32_t high, const char* field) {
  if (value >= low && value <= high) return;
  const int32_t clamped = value < low ? low : high;
  Log::Warningf("Game parameter %s of %d is out of range; using %d", field, value, clamped);
  value = clamped;
}

}  // namespace

void WriteGameParams(ByteWriter& out, const GameParams& params) {
  out.I32(params.kind);
  // Pot-limit is kept beside the profile (profile/TableRulesFile.h); the file holds no limit.
  out.I32(params.betType == PotLimitBetting ? NoLimitBetting : params.betType);
  out.I32(params.startMoneyIndex);
  out.I32(params.betSizeIndex);
  out.I32(params.playersIndex);
  out.I32(params.maxRaises);
  out.I32(params.cardSetIndex);
  for (const std::string& path : params.cardSetPaths) out.FixedText(path, CardSetPathWidth);
  out.Zeros(1);
}

void ReadGameParams(ByteReader& in, GameParams& params) {
  params.kind = in.I32();
  params.betType = in.I32();
  params.startMoneyIndex = in.I32();
  params.betSizeIndex = in.I32();
  params.playersIndex = in.I32();
  params.maxRaises = in.I32();
  params.cardSetIndex = in.I32();
  const GameParams defaults;
  for (size_t i = 0; i < params.cardSetPaths.size(); ++i) {
    std::string path = in.FixedText(CardSetPathWidth);
    if (!in.Failed() && !IsCardPicturePath(path)) {
      Log::Writef("Card set path %zu is not a card picture; using the built-in one", i);
      path = defaults.cardSetPaths[i];
    }
    params.cardSetPaths[i] = path;
  }
  in.Skip(1);
  if (in.Failed()) return;
  Clamp(params.kind, OmahaKind, StudKind, "kind");
  Clamp(params.betType, 0, 1, "betType");
  Clamp(params.playersIndex, 0, 6, "playersIndex");
  Clamp(params.maxRaises, 5, 10, "maxRaises");
}
