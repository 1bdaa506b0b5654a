#pragma once
// The past hand the player chose to see again, handed from the list of hands to the replay table,
// and whether leaving the replay goes back to that list.
#include "handhistory/HandHistoryReader.h"

// The hand the replay table shows next; it stays chosen until another is chosen.
void ChooseHandToReplay(const ReadHand& hand);
// The chosen hand; null when none has been chosen.
const ReadHand* HandToReplay();

// The replay table is being left: the main menu opens on the list of hands instead of its usual
// panel. TakeReturnToHandList answers once and clears the wish.
void ReturnToHandList();
bool TakeReturnToHandList();
