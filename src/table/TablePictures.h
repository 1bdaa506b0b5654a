#pragma once
// The pictures of the table screens: the card set of the game's parameters, the seat windows,
// markers, chips, the felt and the buttons.
#include "gfx/TextureList.h"
#include "tablemodel/GameParams.h"

void LoadTablePictures(TextureList& textures, const GameParams& params);

// The room picture ("GameRoom") shows the logical square from (TableRoomLeft, TableRoomTop) with
// sides of TableRoomSize units: the table picture's scene drawn wider, as the art generator makes it.
constexpr float TableRoomLeft = -512, TableRoomTop = -640, TableRoomSize = 2048;

// The felt and the room around it: on a screen of another shape than the picture the room fills
// its sides instead of black bars.
void DrawTableBackground();
