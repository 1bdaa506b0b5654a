#include "settings/PlayerSettings.h"

#include "base/GameFolders.h"
#include "base/KeyValueFile.h"
#include "base/Log.h"

namespace {
const char* const SettingsFileName = "settings.ini";

PlayerSettings Current;
KeyValueFile FileAsRead;

template <typename T>
void ReadValue(const KeyValueFile& file, const char* key, std::optional<T> (*decode)(const std::string&), T& into) {
  std::optional<std::string> word = file.Get(key);
  if (!word) return;
  std::optional<T> value = decode(*word);
  if (value)
    into = *value;
  else
    Log::Warning(std::string("settings.ini: bad value '") + *word + "' for " + key + ", the default holds");
}

std::optional<int> LanguageFromName(const std::string& name) {
  if (name == "rus") return 0;
  if (name == "eng") return 1;
  return std::nullopt;
}

std::optional<bool> FlagFromName(const std::string& name) {
  if (name == "on" || name == "yes" || name == "true" || name == "1") return true;
  if (name == "off" || name == "no" || name == "false" || name == "0") return false;
  return std::nullopt;
}
}  // namespace

const char* GameSpeedName(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return "fast";
    case GameSpeed::Fastest: return "fastest";
    case GameSpeed::Normal: break;
  }
  return "normal";
}

double TimeScale(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return 0.45;
    case GameSpeed::Fastest: return 0.2;
    case GameSpeed::Normal: break;
  }
  return 1.0;
}

std::optional<GameSpeed> GameSpeedFromName(const std::string& name) {
  for (GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest})
    if (name == GameSpeedName(speed)) return speed;
  return std::nullopt;
}

const char* OpponentLevelName(OpponentLevel level) { return level == OpponentLevel::Strong ? "strong" : "classic"; }

std::optional<OpponentLevel> OpponentLevelFromName(const std::string& name) {
  for (OpponentLevel level : {OpponentLevel::Classic, OpponentLevel::Strong})
    if (name == OpponentLevelName(level)) return level;
  return std::nullopt;
}

const char* ReplaySpeedName(ReplaySpeed speed) {
  switch (speed) {
    case ReplaySpeed::Slow: return "slow";
    case ReplaySpeed::Fast: return "fast";
    case ReplaySpeed::Normal: break;
  }
  return "normal";
}

std::optional<ReplaySpeed> ReplaySpeedFromName(const std::string& name) {
  for (ReplaySpeed speed : {ReplaySpeed::Slow, ReplaySpeed::Normal, ReplaySpeed::Fast})
    if (name == ReplaySpeedName(speed)) return speed;
  return std::nullopt;
}

double ReplayTimeScale(ReplaySpeed speed) {
  switch (speed) {
    case ReplaySpeed::Slow: return 1.8;
    case ReplaySpeed::Fast: return 0.45;
    case ReplaySpeed::Normal: break;
  }
  return 1.0;
}

const char* RulesChoiceName(RulesChoice rules) { return rules == RulesChoice::CardRoom ? "card-room" : "house"; }

std::optional<RulesChoice> RulesChoiceFromName(const std::string& name) {
  for (RulesChoice rules : {RulesChoice::House, RulesChoice::CardRoom})
    if (name == RulesChoiceName(rules)) return rules;
  return std::nullopt;
}

PlayerSettings DecodeSettings(const KeyValueFile& file) {
  PlayerSettings settings;
  int language = -1;
  ReadValue<int>(file, "language", LanguageFromName, language);
  if (language >= 0) settings.language = language;
  ReadValue<GameSpeed>(file, "speed", GameSpeedFromName, settings.speed);
  ReadValue<bool>(file, "odds", FlagFromName, settings.showOdds);
  ReadValue<OpponentLevel>(file, "opponents", OpponentLevelFromName, settings.opponents);
  ReadValue<ReplaySpeed>(file, "replay", ReplaySpeedFromName, settings.replaySpeed);
  ReadValue<RulesChoice>(file, "rules", RulesChoiceFromName, settings.rules);
  ReadValue<bool>(file, "foldquestion", FlagFromName, settings.askBeforeFreeFold);
  ReadValue<bool>(file, "notes", FlagFromName, settings.showNotes);
  return settings;
}

void EncodeSettings(const PlayerSettings& settings, KeyValueFile& file) {
  if (settings.language) file.Set("language", *settings.language == 0 ? "rus" : "eng");
  file.Set("speed", GameSpeedName(settings.speed));
  file.Set("odds", settings.showOdds ? "on" : "off");
  file.Set("opponents", OpponentLevelName(settings.opponents));
  file.Set("replay", ReplaySpeedName(settings.replaySpeed));
  file.Set("rules", RulesChoiceName(settings.rules));
  file.Set("foldquestion", settings.askBeforeFreeFold ? "on" : "off");
  file.Set("notes", settings.showNotes ? "on" : "off");
}

void LoadSettings() {
  FileAsRead.Load(WritablePath(SettingsFileName));
  Current = DecodeSettings(FileAsRead);
}

bool SaveSettings() {
  KeyValueFile file = FileAsRead;
  EncodeSettings(Current, file);
  if (!file.Save(WritablePath(SettingsFileName))) {
    Log::Warning("Can't Save settings.ini");
    return false;
  }
  FileAsRead = file;
  return true;
}

const PlayerSettings& CurrentSettings() { return Current; }

void SetCurrentSettings(const PlayerSettings& settings) { Current = settings; }
