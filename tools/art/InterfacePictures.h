#pragma once
// The interface pictures, each at the size the game draws it (32-bit with transparency):
//   title.bmp 512x256 (centred at (854, 60): only the left 426 columns and the rows from 68 down
//     show, so the lettering sits there), loadwait.bmp 512x256 (shown centred, shrinking and fading),
//   player.bmp 256x256 around a 185x80 seat window at (32, 30), playerwindow.bmp 512x512 around
//     the human's 400x155 window at (50, 120),
//   dealer.bmp 128x32: dealer, small blind, big blind and a spare marker of 32x32,
//   winer.bmp 128x32 winner's ribbon, gametypes.bmp 1024x128: Omaha, Texas Hold'em, Seven Card
//     Stud and a spare of 256x128 (the panel overlaps them, so each keeps to its middle 190),
//   check.bmp 32x32 (drawn 25x32), profilelist.bmp 512x512 (the list panel), listgradient.bmp
//     256x32 (a white bar the game tints), cursor.bmp and cursor1.bmp 64x64,
//   Player/glow.bmp and Player/playerglow.bmp 256x256 white glows the game tints.
#include <string>

namespace art {

bool WriteInterfacePictures(const std::string& root);

}  // namespace art
