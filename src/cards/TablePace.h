#pragma once
// The pace of the table. Every wait of a hand, every card flight and turn, the thinking pauses
// and the counting figures last their normal length times TablePace(): 1 at the normal game
// speed (the game's own timings, exactly), less at the faster ones. The factor follows the
// player's current settings (settings/PlayerSettings.h), so a table plays at the speed chosen
// when it runs; nothing stored in a saved game depends on it beyond the timers already started.
double TablePace();

// A screen that plays the table at a pace of its own (the replay table) sets it here for as long as
// it is shown: TablePace() gives `scale` instead of the game speed's. 0 gives the game speed back.
void SetTablePaceOverride(double scale);

// `seconds` of the normal pace at the current speed.
inline double Paced(double seconds) { return seconds * TablePace(); }
