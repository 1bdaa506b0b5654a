#pragma once
// A computer seat's name in another language. A seat is called "first name surname" from the
// lists of names.dat (PLAYERNAME, PLAYERFNAME, PLAYERSURNAME); the same places of the other
// language's lists give its name there (a place past the end of a shorter list counts round from
// the start), so a continued game's players speak the language of the moment.
#include <string>
#include <vector>

// `name` (Windows-1251) in `language` (TextLanguage's values): made from the places of its first
// name and surname in either language's lists. A name the lists do not make (a seat's number, the
// player's own) comes back as it is, as does every name when a language's lists are missing.
std::string SeatNameIn(const std::string& name, int language);

// The names of a table's computer seats in `language`, in their order: each as SeatNameIn gives
// it, unless that name is already another seat's, when the seat keeps its own.
std::vector<std::string> SeatNamesIn(const std::vector<std::string>& names, int language);
