#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "app/AppWindowSetup.h"
#include "app/ScreenFactory.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Files.h"
#include "base/GameFolders.h"
#include "base/Log.h"
#include "base/Notices.h"
#include "base/Timer.h"
#include "base/Random.h"
#include "base/Utf8Path.h"
#include "cards/CardAnimation.h"
#include "gfx/Draw.h"
#include "gfx/Frame.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/Texture.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/Cursor.h"
#include "platform/MessageBox.h"
#include "platform/PictureFit.h"
#include "platform/Process.h"
#include "platform/Window.h"
#include "profile/ProfileLock.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "settings/GameOptions.h"
#include "settings/LocaleLanguage.h"
#include "settings/PlayerSettings.h"
#include "text/GameTexts.h"
#include "text/TextTable.h"
#include "ui/Screen.h"
#include "ui/ScreenRequests.h"

namespace {

int LanguageForThisRun = -1;

// When the environment names POKER_REPORT_FIRST_FRAME, the program prints the seconds from its
// start to the end of its first frame of the main menu, and stops after that frame.
const auto ProcessStart = std::chrono::steady_clock::now();
bool FirstFrameReported = false;

void ReportFirstFrame() {
  FirstFrameReported = true;
  if (!std::getenv("POKER_REPORT_FIRST_FRAME")) return;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart).count();
  std::printf("first menu frame %.3f s\n", seconds);
  std::fflush(stdout);
  RequestStop(true);
}

// Set when a screen presented a frame of its own during this pass (a computer player shows the
// table before it thinks).
bool PresentedDuringPass = false;

void PresentCurrentScreen() {
  PresentedDuringPass = true;
  SetColor(0xFFFFFFFFu);
  if (CurrentScreen) CurrentScreen->Draw();
  SetProjectionMode(1);
  EndFrame();
}

// The box and the standard error line say the same; the log file is not touched, so a copy that
// stops here changes nothing on disk.
void FailStart(const std::string& line, const std::string& box) {
  Log::ToStandardError(line);
  PlatformShowMessageBox("Poker", box);
}

std::string JoinLines(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "\n" + item;
  return text;
}

// A message box's text (UTF-8) in the player's language: from the game's text table once it is
// loaded, before that from the language's text file alone, and in English only when the texts
// themselves are missing. `placeholder` in the text becomes `value`.
std::string BoxText(const char* key, const std::string& english, const std::string& placeholder = "",
                    const std::string& value = "") {
  std::string text = TheTextTable().Size() > 0 ? TheTextTable().GetText(key) : std::string();
  if (text.empty()) {
    static TextTable early;
    std::error_code error;
    const std::string file = std::string(TextDirectoryOf(TextLanguage)) + "text.dat";
    // Read without Load's log line: a start that fails here writes no file at all.
    std::vector<uint8_t> bytes;
    if (early.Size() == 0 && std::filesystem::is_regular_file(file, error) && ReadWholeFile(file, bytes))
      early.LoadFromMemory(std::string(bytes.begin(), bytes.end()));
    text = early.Size() == 0 ? std::string() : early.GetText(key);
  }
  text = text.empty() ? english : Cp1251ToUtf8(text);
  const size_t at = placeholder.empty() ? std::string::npos : text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// The player asked for the other display mode and this copy is ending: he must learn that no new
// copy follows, and that his choice is kept for the next start.
void ShowRelaunchFailure() {
  PlatformShowMessageBox(BoxText("RelaunchFailedTitle", "Poker"),
                         BoxText("RelaunchFailed",
                                 "The game could not start again in the new display mode. Your choice is saved: start "
                                 "the game again and it opens in that mode."));
}

// The profile folder's lock: ExitNormal once held (or when locking is not possible here), else
// the exit code of a second copy, which has said so.
int TakeProfileLock() {
  switch (LockProfileFolder()) {
    case ProfileFolderLock::Held: break;
    case ProfileFolderLock::HeldElsewhere:
      FailStart("ERROR! Another copy of the game is using " + ProfileDirectory() + ". Exiting!",
                BoxText("AlreadyRunningTitle", "Poker is running already") + "\n\n" +
                    BoxText("AlreadyRunning",
                            "Only one copy of the game can use the saved profiles at a time. Please switch to the "
                            "open game window."));
      return ExitAlreadyRunning;
    case ProfileFolderLock::Unavailable:
      Log::Warningf("Can't lock %s; a second copy of the game would not be stopped", ProfileLockPath().c_str());
      break;
  }
  return ExitNormal;
}

// How long a notice of a file set aside stays at the top before the next one (or none) follows.
constexpr double NoticeSeconds = 12.0;

Timer& NoticeTimer() {
  static Timer timer;
  return timer;
}
bool NoticeShowing = false;  // the timer runs for the oldest notice

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  const size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// A file as the line names it: its folder and its name ("Profiles/Ann.games"), which say where it
// is without a long path.
std::string ShortPath(const std::string& path) {
  const size_t last = path.rfind('/');
  if (last == std::string::npos || last == 0) return path;
  const size_t before = path.rfind('/', last - 1);
  return before == std::string::npos ? path : path.substr(before + 1);
}

// The line at the top of every screen: what the player must know of his files, the most urgent
// first; "" when all is well. Paths are shown as the texts are written, in the game's code page.
std::string TopLineKeyAndText(std::string& key) {
  key.clear();
  if (LastSaveFailed()) key = "SaveFailed";
  else if (RecordUnwritten()) key = "RecordUnwritten";
  if (!key.empty()) return TheTextTable().GetText(key);
  const std::vector<Notice>& notices = PendingNotices();
  if (notices.empty()) return "";
  const Notice& notice = notices.front();
  key = notice.key;
  std::string text = TheTextTable().GetText(notice.key);
  text = Replaced(text, "%FILE%", Utf8ToCp1251(ShortPath(notice.file)));
  return Replaced(text, "%COPY%", Utf8ToCp1251(ShortPath(notice.copy.empty() ? notice.file : notice.copy)));
}

// A notice is dismissed once it has stood its time; the failures of saving stay while they last.
void AgeNotices() {
  if (LastSaveFailed() || RecordUnwritten() || PendingNotices().empty()) return;
  Timer& timer = NoticeTimer();
  if (!NoticeShowing) timer.Start(NoticeSeconds);
  NoticeShowing = true;
  if (!timer.Expired()) return;
  DismissNotice();
  timer.Start(NoticeSeconds);
}

void NoteDamagedPictures();

// While a save or a text of the record could not be written, it is tried again every few seconds
// on any screen, so that it is written once the disk has room again even if the player does
// nothing that saves.
constexpr double RetrySeconds = 5.0;

void RetryFailedWrites() {
  static Timer timer;
  static bool waiting = false;
  if (!LastSaveFailed() && !RecordUnwritten()) {
    waiting = false;
    return;
  }
  if (!waiting) timer.Start(RetrySeconds);
  waiting = true;
  if (!timer.Expired()) return;
  timer.Start(RetrySeconds);
  SaveProfile();
}

// The line that stays at the top of every screen while the game cannot be saved or its record
// written, and for a while after a file had to be set aside.
void DrawTopLine() {
  NoteDamagedPictures();
  AgeNotices();
  std::string key;
  const std::string text = TopLineKeyAndText(key);
  if (text.empty()) return;
  float size = TheTextTable().GetNumber(key);
  if (size <= 0) size = 20;
  constexpr float Width = 740;  // between the table's "Menu" and "Help"
  const float measured = MeasureText(text, size);
  if (measured > Width) size *= Width / measured;
  SetProjectionMode(1);
  SetColor(MakeColor(0, 0, 0, 200));
  DrawQuad(512 - Width / 2 - 6, 2, Width + 12, size + 8, 0);
  SetColor(MakeColor(255, 120, 100, 255));
  DrawText(text, 512, 6, size, AlignCenter);
  SetColor(0xFFFFFFFFu);
}

// The pictures of the first screen that did not read are named once it is shown, so a white block
// on the screen is explained; pictures met later are told at the top of the screen.
size_t PicturesNamed = 0;
bool FirstPicturesNamed = false;

void ShowDamagedPictures() {
  FirstPicturesNamed = true;
  const std::vector<std::string>& damaged = DamagedPictures();
  if (damaged.size() <= PicturesNamed) return;
  const std::vector<std::string> named(damaged.begin() + std::ptrdiff_t(PicturesNamed), damaged.end());
  PicturesNamed = damaged.size();
  PlatformShowMessageBox(BoxText("PicturesUnreadableTitle", "Poker cannot read some of its pictures"),
                         BoxText("PicturesUnreadable", "These pictures cannot be read and are shown as blank areas:") +
                             "\n" + JoinLines(named) + "\n\n" + BoxText("DataMissingHint", "Please reinstall the game."));
}

// Pictures that turn out damaged after start-up (those of the table) are told at the top.
void NoteDamagedPictures() {
  if (!FirstPicturesNamed) return;
  const std::vector<std::string>& damaged = DamagedPictures();
  for (; PicturesNamed < damaged.size(); ++PicturesNamed) AddNotice("FileUnreadable", damaged[PicturesNamed]);
}

template <typename Make>
void ReplaceScreen(Make make) {
  CurrentScreen.reset();
  CurrentScreen = make();
}

void SaveBeforeStop() {
  if (CurrentScreen) CurrentScreen->SaveBeforeExit();
}

// The session ends now: everything the end of the main loop writes is written at once.
void SaveAtSessionEnd() {
  Log::Warning("The session ends: saving");
  SaveBeforeStop();
  SaveOptions();
  SaveSettings();
}

}  // namespace

std::string TopLineText() {
  std::string key;
  return TopLineKeyAndText(key);
}

std::vector<std::string> MissingGameData() {
  std::error_code error;
  if (!std::filesystem::is_directory("Data", error)) return {"Data"};
  std::vector<std::string> missing;
  for (const char* name : GameTextFiles) {
    std::string path = std::string(TextDirectoryOf(TextLanguage)) + name;
    if (!std::filesystem::is_regular_file(path, error)) missing.push_back(path);
  }
  return missing;
}

void UseLanguageForThisRun(int language) { LanguageForThisRun = language; }

void ChooseTextLanguage(const LocaleVariables& locale) {
  PlayerSettings settings = CurrentSettings();
  // A start without a choice of the player's takes the locale's language and keeps it as his.
  if (!settings.language) {
    settings.language = LanguageOfLocale(locale, POKER_TEXT_LANGUAGE);
    SetCurrentSettings(settings);
  }
  TextLanguage = LanguageForThisRun >= 0 ? LanguageForThisRun : *settings.language;
}

int StartUp() {
  // The language decides which text files must be there.
  LoadSettings();
  ChooseTextLanguage(LocaleOfEnvironment());
  std::vector<std::string> missing = MissingGameData();
  if (!missing.empty()) {
    std::string where = Utf8Of(std::filesystem::current_path());
    FailStart("ERROR! Can't find game data in " + where + ":" + JoinLines(missing),
              BoxText("DataMissing", "The game cannot start because these files are missing from " + where + ":",
                      "%FOLDER%", where) +
                  "\n" + JoinLines(missing) + "\n\n" + BoxText("DataMissingHint", "Please reinstall the game."));
    return ExitNoData;
  }
  if (!WritableFolderProblem().empty()) {
    FailStart("ERROR! No folder to keep the settings and profiles in: " + WritableFolderProblem() + ". Exiting!",
              BoxText("NoHomeFolderTitle", "Poker has no folder for its files") + "\n\n" +
                  BoxText("NoHomeFolder",
                          "The game has no folder of yours to keep its settings and profiles in: %FOLDER%. Set HOME "
                          "(or XDG_DATA_HOME) to a folder you can write to and start the game again.",
                          "%FOLDER%", WritableFolderProblem()));
    return ExitNoHomeFolder;
  }
  // A copy started for the other display mode takes the lock only once its window is on the
  // display, so that no copy without a window ever keeps the profiles from the next start.
  const bool relaunched = WaitForRelaunchingCopy(10.0);
  if (!relaunched) {
    if (int code = TakeProfileLock(); code != ExitNormal) return code;
  }
  // Bringing up the video system stands in for registering the window class. A bare X server
  // resets when its last client leaves, which is just when the copy before this one has gone: a
  // relaunched copy gives the display a few seconds to come back.
  bool videoUp = PlatformInitVideo();
  for (int attempt = 0; !videoUp && relaunched && attempt < 20 && !StopSignalCaught(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    videoUp = PlatformInitVideo();
  }
  if (!videoUp) {
    Log::Warning("ERROR! Can't register class. Exiting!");
    UnlockProfileFolder();
    return ExitNoWindowClass;
  }
  LoadOptions();
  bool windowShown = CreateAppWindow("Poker", nullptr);
  if (windowShown && relaunched && !PlatformWaitForWindowOnDisplay(10.0)) {
    Log::Warning("ERROR! The window of the new copy did not appear on the display");
    DestroyAppWindow();
    windowShown = false;
  }
  if (!windowShown) {
    Log::Warning("ERROR! Can't init render. Exiting!");
    UnlockProfileFolder();
    if (relaunched)
      PlatformShowMessageBox(BoxText("NoWindowTitle", "Poker cannot open its window"),
                             BoxText("NoWindow",
                                     "The game started again to switch between window and full screen but could not "
                                     "open its window. Please start the game again."));
    return ExitNoRender;
  }
  if (relaunched) {
    if (int code = TakeProfileLock(); code != ExitNormal) {
      DestroyAppWindow();
      return code;
    }
  }
  SetSessionEndSaver(SaveAtSessionEnd);
  LoadWindowIcon("Data/Dat/ico.ico");
  SetFramePresenter(PresentCurrentScreen);
  Log::Write("Init Music interface");
  InitMusic(AppWindowRecord().window);
  Log::Write("Init Sound interface");
  InitSound(AppWindowRecord().window);
  Log::Write("Starting Game");
  FirstPicturesNamed = false;
  StartGame();
  Log::Write("Starting Game Loop");
  return ExitNormal;
}

void MainLoopPass() {
  if (StopSignalCaught()) {
    // Ends as a closed window does: the game is saved, the loop stops, the settings are written.
    Log::Warning("A termination signal arrived: saving and stopping");
    SaveBeforeStop();
    RequestStop(true);
    return;
  }
  PumpMessages();
  RunFrame();
}

int ShutDown() {
  SaveOptions();
  SaveSettings();
  // A window the player closed is gone already; its close message would find no window.
  if (PlatformHasWindow()) PlatformPostMessage(Msg::Close);
  PumpMessages();
  SetFramePresenter(nullptr);
  PlatformShowCursor();
  Log::Write("Normal Exit");
  // The new copy must find the folder free.
  UnlockProfileFolder();
  if (RelaunchRequested && !RelaunchSelf()) ShowRelaunchFailure();
  return ExitNormal;
}

void PumpMessages() {
  std::vector<Message> messages;
  PlatformPollMessages(messages);
  for (const Message& m : messages) WindowProc(m.message, m.wParam, m.lParam);
}

void StartGame() {
  if (IsStopRequested()) return;
  LoadGameTexts(TextLanguage);
  LoadCursors();
  PlatformShowCursor();
  SeedRandom(GameClock().TickCount());
  SetupCardSetSprite();
  LoadProfile();
  if (TheProfileStore().profiles.empty()) TheProfileStore().firstRun = true;
  CurrentScreen = Screens().mainMenu();
}

void RunFrame() {
  ScreenRequests& requests = Requests();
  bool skipToFrameEnd = false;
  PresentedDuringPass = false;
  if (requests.startTable) {
    requests.startTable = false;
    CurrentScreen.reset();
    CurrentScreen = Screens().table(TheProfileStore().params.kind);
    skipToFrameEnd = !CurrentScreen;
  } else if (requests.mainMenu) {
    requests.mainMenu = false;
    ReplaceScreen(Screens().mainMenu);
  } else if (requests.help) {
    requests.help = false;
    ReplaceScreen(Screens().help);
  } else if (requests.replay) {
    requests.replay = false;
    ReplaceScreen(Screens().replay);
  }
  if (!skipToFrameEnd) {
    if (CurrentScreen) CurrentScreen->Update();
    RetryFailedWrites();
    SetColor(0xFFFFFFFFu);
    if (CurrentScreen) CurrentScreen->Draw();
    DrawTopLine();
  }
  // The pass has shown one frame already: its own picture is put on screen by the next pass, a
  // frame later, so that one pass never fills the window twice.
  if (PresentedDuringPass) DeferNextPresent();
  SetProjectionMode(1);
  EndFrame();
  // The first frame after start-up is the main menu's.
  if (!FirstPicturesNamed) ShowDamagedPictures();
  if (!FirstFrameReported) ReportFirstFrame();
}

void DispatchToScreen(uint32_t message, MessageParam wParam, MessageLong lParam) {
  if (message == Msg::Destroy || message == Msg::Close) CurrentScreen.reset();
  if (CurrentScreen) CurrentScreen->HandleMessage(message, wParam, lParam);
}

void MapMouseToLogical(int clientWidth, int clientHeight, int x, int y, int16_t& mouseX, int16_t& mouseY) {
  const AppWindow& window = AppWindowRecord();
  SurfaceToLogical(clientWidth, clientHeight, window.width, window.height, x, y, mouseX, mouseY);
}

int WindowProc(uint32_t message, MessageParam wParam, MessageLong lParam) {
  if (message == Msg::Close) {
    if (CurrentScreen) CurrentScreen->SaveBeforeExit();
    RequestStop(true);
    RestoreDisplay();
    ReleaseMusic();
    return 0;
  }
  // Msg::Size: a resize moves and scales the picture in the window (the viewport follows the
  // drawable at the next projection switch), so it is a change that needs the next frame drawn,
  // even on a screen where nothing else moved. Screens ignore it.
  // The press is placed too: a click need not follow a move to the same point.
  if (message == Msg::MouseMove || message == Msg::LeftButtonDown || message == Msg::LeftButtonUp ||
      message == Msg::MouseWheel) {
    int clientWidth = 0, clientHeight = 0;
    PlatformGetWindowSize(clientWidth, clientHeight);
    MapMouseToLogical(clientWidth, clientHeight, MouseXOf(lParam), MouseYOf(lParam), MouseX, MouseY);
  }
  if (message == Msg::MusicEvent) HandleMusicEvents();
  DispatchToScreen(message, wParam, lParam);
  return 0;
}
