#pragma once
// The pictures of the table screens: the card set of the game's parameters, the seat windows,
// markers, chips, the felt and the buttons.
#include "gfx/TextureList.h"
#include "tablemodel/GameParams.h"

void LoadTablePictures(TextureList& textures, const GameParams& params);
