#pragma once
// The two full-screen pictures, 1024 by 1024, 24-bit; the game shows the top 768 rows.
// Table: a green felt stadium with a brass inlay and a polished wooden rail under a soft
// overhead light, on a patterned carpet (the bottom strip under the table holds the action
// buttons). Room: the same scene drawn wider, at half the detail, for the sides of a screen of
// another shape than the game's 4:3 picture.
// Menu: tufted dark-green leather with a wooden strip along the bottom for the profile line.
#include <string>

namespace art {

// Both write under root; false when a file cannot be written.
bool WriteTableBackground(const std::string& root);
// "Graphics/Backgrounds/room.bmp": RoomPixels square, 24-bit, showing the logical square from
// (RoomLeft, RoomTop) with sides of RoomSize units (the table picture's units), so the game's
// picture lies in its middle where the table picture covers it.
constexpr double RoomLeft = -512, RoomTop = -640, RoomSize = 2048;
constexpr int RoomPixels = 1024;
bool WriteTableRoom(const std::string& root);
bool WriteMenuBackground(const std::string& root);

}  // namespace art
